/*
 * Follows one enemy's brain through its changes of action: running, attacking, climbing walls,
 * ladders and barricades, sliding, exploding, pushing a train and flying from a catapult. Events
 * are mostly given by hand, with OnTriggerEnter for areas and DetectPlayerMekeRange_Enter or _Exit
 * for the hero's reach, and then frames are run for what takes time. The checks compare the
 * current handler with the one expected and look at animator flags and final positions. A climb or
 * slide blocks other transitions until it ends, and reach noticed meanwhile is acted on only then.
 */
#include <gtest/gtest.h>

#include "BrainTestWorld.h"
#include "combat/enemies/RuntimeShieldHandler.h"
#include "combat/enemies/handlers/EnemyActionHandler_AttackMele.h"
#include "combat/enemies/handlers/EnemyActionHandler_Climb.h"
#include "combat/enemies/handlers/EnemyActionHandler_ClimbBarricade.h"
#include "combat/enemies/handlers/EnemyActionHandler_Exploder.h"
#include "combat/enemies/handlers/EnemyActionHandler_FlyInCatapult.h"
#include "combat/enemies/handlers/EnemyActionHandler_IceSlide.h"
#include "combat/enemies/handlers/EnemyActionHandler_PushTrain.h"
#include "combat/enemies/handlers/EnemyActionHandler_Run.h"
#include "combat/enemies/melee/EnemyHitArea.h"
#include "combat/enemies/melee/MeleeAttackConfig.h"
#include "combat/enemies/siege/IEnemyExplosionCharge.h"
#include "combat/units/models/EnemyAnimatorContract.h"
#include "combat/waves/IceArea.h"
#include "engine/core/Object.h"
#include "engine/core/Prefabs.h"

using brain_test::BrainTestWorld;

namespace {

// This and the next three helpers return the common interface type, so handlers of different
// classes can be compared as pointers.
IEnemyActionHandler* Current(Enemy* enemy) {
    return enemy->Brain()->CurrentHandler();
}
IEnemyActionHandler* Running(Enemy* enemy) {
    return enemy->Brain()->_runHandler.Get();
}
IEnemyActionHandler* Attack(Enemy* enemy) {
    return enemy->Brain()->_attackHandler.Get();
}
IEnemyActionHandler* Climb(Enemy* enemy) {
    return enemy->Brain()->_climbHandler.Get();
}

// The animator is asked by hash, so a flag name has to be spelled exactly as in the contract.
bool Flag(Enemy* enemy, const std::string& name) {
    return enemy->Brain()->_animator->GetBool(eng::Animator::StringToHash(name));
}

}  // namespace

TEST(EnemyMasterBrain, StartsRunningWithOnlyTheRunFlagOn) {
    BrainTestWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan);
    // No frame has run yet: the brain has to be in its running state when Initialize returns.
    EXPECT_EQ(Current(enemy), Running(enemy));
    EXPECT_TRUE(Flag(enemy, EnemyAnimatorContract::IS_RUNNING));
    for (const std::string* flag :
         {&EnemyAnimatorContract::IS_ATTACKING, &EnemyAnimatorContract::IS_CLIMBING})
        EXPECT_FALSE(Flag(enemy, *flag)) << *flag;
}

// An exploder has no attack, so the hero in reach must leave it running with its flags untouched.
// Changing the flags before asking whether the kind can attack would freeze it in a pose it never
// leaves.
TEST(EnemyMasterBrain, TheHeroInReachStartsAnAttackOnlyForAKindThatHasOne) {
    struct Case {
        EnemyType Kind;
        bool Attacks;
    };
    for (const Case& c : {Case{EnemyType::SwordsMan, true}, Case{EnemyType::Exploder, false}}) {
        BrainTestWorld world;
        Enemy* enemy = world.SpawnEnemy(c.Kind);
        enemy->Brain()->DetectPlayerMekeRange_Enter();
        EXPECT_EQ(Current(enemy), c.Attacks ? Attack(enemy) : Running(enemy)) << ToString(c.Kind);
        EXPECT_EQ(Flag(enemy, EnemyAnimatorContract::IS_ATTACKING), c.Attacks) << ToString(c.Kind);
        EXPECT_EQ(Flag(enemy, EnemyAnimatorContract::IS_RUNNING), !c.Attacks) << ToString(c.Kind);
    }
}

// Leaving reach while attacking only clears the flag; the swing's end decides.
TEST(EnemyMasterBrain, AnAttackEndsOnlyAtTheEndOfASwingAfterTheHeroHasLeft) {
    struct Case {
        bool HeroLeaves;
        bool StillAttacking;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        BrainTestWorld world;
        Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan);
        enemy->Brain()->DetectPlayerMekeRange_Enter();
        if (c.HeroLeaves) enemy->Brain()->DetectPlayerMekeRange_Exit();
        EXPECT_EQ(Current(enemy), Attack(enemy)) << "no change before the swing ends";
        // Stands in for the swing's end event. The answer tells whether another swing follows, and
        // on false the brain has already gone back to running by the time it returns.
        EXPECT_EQ(enemy->Brain()->TryToContinuePucnhing(), c.StillAttacking);
        EXPECT_EQ(Current(enemy), c.StillAttacking ? Attack(enemy) : Running(enemy));
    }
}

// The model's own swing drives the cycle: its end event asks the brain, and the swing repeats while the
// hero stays.
TEST(EnemyMasterBrain, TheSwingAnimationRepeatsWhileTheHeroStaysAndHandsBackToRunningAfter) {
    BrainTestWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 4.0f});
    enemy->Brain()->DetectPlayerMekeRange_Enter();
    // Three swings end at 2.4 s, so this stops 0.1 s into the fourth. That one ends 0.7 s later,
    // well inside the 1.0 s run after the hero has left.
    world.RunSeconds(2.5);  // three swings of 0.8 s
    EXPECT_EQ(Current(enemy), Attack(enemy));
    enemy->Brain()->DetectPlayerMekeRange_Exit();
    world.RunSeconds(1.0);
    EXPECT_EQ(Current(enemy), Running(enemy));
}

TEST(EnemyMasterBrain, AClimbThatEndsWithTheHeroInReachAttacksAtOnce) {
    for (bool heroInReach : {false, true}) {
        BrainTestWorld world;
        Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 2.2f});
        auto* spot = world.ClimbSpot(0.0f);
        enemy->Brain()->OnTriggerEnter(*spot->Trigger);
        ASSERT_EQ(Current(enemy), Climb(enemy));
        // Reach while climbing only sets the flag: climbing goes on.
        if (heroInReach) enemy->Brain()->DetectPlayerMekeRange_Enter();
        EXPECT_EQ(Current(enemy), Climb(enemy));
        // The 2.0 is ClimbTime_wall from Stats and the last 0.1 is spare time. The ladder test
        // uses the same sum with 1.5 in its place, as the other parts do not depend on the kind of
        // climb.
        world.RunSeconds(0.2 + 2.0 + 1.0 + 0.1);
        EXPECT_EQ(Current(enemy), heroInReach ? Attack(enemy) : Running(enemy)) << heroInReach;
        // Set in both cases: a unit that attacks at once must also know that it is on the wall, or
        // it would later run on as if it were still on the field.
        EXPECT_TRUE(enemy->Brain()->_runHandler->IsOnWall());
        EXPECT_NEAR(glm::distance(enemy->GetTransform().GetPosition(), spot->OnWall->GetPosition()), 0.0f,
                    0.3f);
    }
}

// Here the shield falls because of the climb and not because of damage, which is why health is
// checked to be full. Both kinds of area have to do it.
TEST(EnemyMasterBrain, AShieldedEnemyLosesItsShieldBeforeItClimbsEvenAtFullHealth) {
    for (const std::string& tag :
         {TagConstantsContainer::TAG_WALL_ENETER_AREA, TagConstantsContainer::TAG_BARRICADE_ENETER_AREA}) {
        BrainTestWorld world;
        Enemy* enemy = world.SpawnEnemy(EnemyType::Robot_With_Shield, {0.0f, 0.0f, 9.0f});
        RuntimeShieldHandler* shield = enemy->Brain()->_shieldHandler.Get();
        ASSERT_NE(shield, nullptr);
        ASSERT_TRUE(shield->IsShieldAttached());
        // The comma runs Barricade first and then takes the trigger, which is null until that call
        // has filled it.
        eng::BoxCollider* area = tag == TagConstantsContainer::TAG_WALL_ENETER_AREA
                                     ? world.ClimbSpot(0.0f)->Trigger
                                     : (world.Barricade(), world.BarricadeTrigger);
        enemy->Brain()->OnTriggerEnter(*area);
        EXPECT_EQ(enemy->Health_Current, enemy->Health_Max) << tag;
        EXPECT_FALSE(shield->IsShieldAttached()) << tag;
        EXPECT_EQ(world.Logged("SHIELD BROKE DOWN"), 1) << tag;
        EXPECT_TRUE(enemy->Brain()->IsTransitionsBlocked()) << tag;
        EXPECT_NE(Current(enemy), Running(enemy)) << tag;
    }
}

// Of 100 health, 49 damage leaves 51 and the shield holds; one more leaves 50 and it falls, so the
// limit is half and includes the half itself. The last blow, down to 40, must not break it a
// second time.
TEST(EnemyMasterBrain, TheShieldFallsAtItsShareOfHealthAndOnlyOnce) {
    BrainTestWorld world;
    Enemy* enemy =
        world.SpawnEnemy(EnemyType::Robot_With_Shield, {0.0f, 0.0f, 9.0f}, BrainTestWorld::Stats(100));
    RuntimeShieldHandler* shield = enemy->Brain()->_shieldHandler.Get();
    enemy->AcceptDamage(49, false, false, false, WeaponType::General);
    EXPECT_TRUE(shield->IsShieldAttached());
    enemy->AcceptDamage(1, false, false, false, WeaponType::General);
    EXPECT_FALSE(shield->IsShieldAttached());
    enemy->AcceptDamage(10, false, false, false, WeaponType::General);
    EXPECT_EQ(world.Logged("SHIELD BROKE DOWN"), 1);
}

TEST(EnemyMasterBrain, TheSecondWallAreaInARowIsIgnoredButAnExploderNeverBlocks) {
    BrainTestWorld world;
    Enemy* climber = world.SpawnEnemy(EnemyType::SwordsMan, {3.0f, 0.0f, 2.2f});
    auto* first = world.ClimbSpot(3.0f);
    auto* second = world.ClimbSpot(8.0f);
    climber->Brain()->OnTriggerEnter(*first->Trigger);
    // The climb's target is taken here and compared after the second area. The spots are 5 units
    // apart in x, so a climb that was redirected would show.
    const glm::vec3 finish = climber->Brain()->_climbHandler->FinishPoint();
    climber->Brain()->OnTriggerEnter(*second->Trigger);
    EXPECT_EQ(climber->Brain()->_climbHandler->FinishPoint(), finish);
    EXPECT_FLOAT_EQ(finish.z, first->Exit->GetPosition().z);

    Enemy* exploder = world.SpawnEnemy(EnemyType::Exploder, {-3.0f, 0.0f, 2.2f});
    // The same area that makes a swordsman climb sets an exploder off. It leaves transitions open,
    // unlike a climb, and its own flag replaces the running one.
    exploder->Brain()->OnTriggerEnter(*first->Trigger);
    EXPECT_EQ(Current(exploder), exploder->Brain()->_explosionHandler.Get());
    EXPECT_FALSE(exploder->Brain()->IsTransitionsBlocked());
    EXPECT_TRUE(Flag(exploder, EnemyAnimatorContract::IS_EXPLODING));
    EXPECT_FALSE(Flag(exploder, EnemyAnimatorContract::IS_RUNNING));
}

// The same through the physics step: the unit's body walks into two areas one after the other.
TEST(EnemyMasterBrain, WalkingThroughTwoWallAreasClimbsAtTheFirst) {
    BrainTestWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 6.0f});
    auto* first = world.ClimbSpot(0.0f);
    // ClimbSpot puts its area at the wall, so both are moved out onto the field. They now cover z
    // 5.5 to 4.5 and 4.5 to 3.5, one right behind the other, and the unit comes from 6 at 2 units
    // a second. It is in the first long before the 120 frames are over.
    first->Trigger->GetTransform().SetPosition({0.0f, 1.0f, 5.0f});
    auto* second = world.ClimbSpot(0.0f);
    second->Trigger->GetTransform().SetPosition({0.0f, 1.0f, 4.0f});
    for (int i = 0; i < 120 && Current(enemy) != Climb(enemy); ++i) world.RunFrame();
    ASSERT_EQ(Current(enemy), Climb(enemy));
    EXPECT_FLOAT_EQ(enemy->Brain()->_climbHandler->FinishPoint().z, first->Exit->GetPosition().z);
    // Long enough for anything the second area might trigger to show; the climb must still be
    // going on.
    world.RunSeconds(0.3);
    EXPECT_EQ(Current(enemy), Climb(enemy));
}

// Climb times: the wall's and the ladder's take at least a moment; the barricade's are taken as given.
TEST(EnemyMasterBrain, ClimbTimesOfZeroOrLessTakeOneSecondExceptTheBarricades) {
    struct Case {
        const char* Area;
        // One value is given to all three climb times, so the area alone decides which of them is
        // used. A ladder time of 0.7 stays 0.7: the one second replaces zero and negative times
        // and is not a lower limit for the others.
        float Time;
        float Expected;
    };
    const Case cases[] = {
        {"Wall_Enter", 0.0f, 1.0f},          {"Wall_Enter", -2.0f, 1.0f},
        {"Wall_Enter", 2.5f, 2.5f},          {"DynamicLadder_Enter", 0.0f, 1.0f},
        {"DynamicLadder_Enter", 0.7f, 0.7f}, {"Barricade_Enter", 0.0f, 0.0f},
        {"Barricade_Enter", 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        BrainTestWorld world;
        EnemyUnitStats stats = BrainTestWorld::Stats();
        stats.ClimbTime_wall = stats.ClimbTime_ladder = stats.ClimbTime_barricade = c.Time;
        Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 8.5f}, stats);
        const std::string area = c.Area;
        if (area == "Barricade_Enter") {
            world.Barricade();
            enemy->Brain()->OnTriggerEnter(*world.BarricadeTrigger);
            EXPECT_FLOAT_EQ(enemy->Brain()->_barricadeClimbHnadler->ClimbTimeUp(), c.Expected) << c.Time;
            // Up and down are separate times but both come from the one barricade stat, each in
            // full and not half of it.
            EXPECT_FLOAT_EQ(enemy->Brain()->_barricadeClimbHnadler->ClimbTimeDown(), c.Expected) << c.Time;
        } else {
            enemy->Brain()->OnTriggerEnter(*world.ClimbSpot(0.0f, area)->Trigger);
            EXPECT_FLOAT_EQ(enemy->Brain()->_climbHandler->ClimbTime(), c.Expected) << area << " " << c.Time;
        }
    }
}

// A climb of no length must still pass through its end. That step sets the unit down at the finish
// point, z = 6, frees the areas and starts the run; if it were skipped, the brain would stay
// blocked and ignore every later area.
TEST(EnemyMasterBrain, ABarricadeClimbOfNoTimeLandsBackOnTheFieldAndFreesTheAreas) {
    BrainTestWorld world;
    EnemyUnitStats stats = BrainTestWorld::Stats();
    stats.ClimbTime_barricade = 0.0f;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 8.5f}, stats);
    auto* barricade = world.Barricade();
    enemy->Brain()->OnTriggerEnter(*world.BarricadeTrigger);
    world.RunSeconds(0.3);
    EXPECT_EQ(Current(enemy), Running(enemy));
    EXPECT_FALSE(enemy->Brain()->IsTransitionsBlocked());
    EXPECT_NEAR(enemy->GetTransform().GetPosition().z, barricade->Finish->GetPosition().z, 0.3f);
}

TEST(EnemyMasterBrain, APlacedLadderKeepsItsClimbersAndIsClimbedWhereItStands) {
    BrainTestWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {1.0f, 0.0f, 2.2f});
    auto* ladder = world.ClimbSpot(-2.0f, TagConstantsContainer::TAG_LADDER_ENTER_AREA);
    enemy->Brain()->OnTriggerEnter(*ladder->Trigger);
    ASSERT_EQ(ladder->OnLadder.size(), 1u);
    // The unit stands at x = 1 and the ladder at -2. The climb starts at the ladder's place, so
    // the unit goes over to it and does not climb through the air where it met the area.
    EXPECT_FLOAT_EQ(enemy->Brain()->_climbHandler->StartPoint().x, -2.0f);
    world.RunSeconds(0.2 + 1.5 + 1.0 + 0.1);
    // The ladder is told when a climber is done, not only when it gets on, so that it does not
    // keep units that have left it.
    EXPECT_EQ(ladder->Left.size(), 1u);
    EXPECT_EQ(Current(enemy), Running(enemy));
}

TEST(EnemyMasterBrain, AnEnemyThatCannotSlideCrossesIceRunning) {
    struct Case {
        EnemyType Kind;
        bool CanSlide;
    };
    for (const Case& c : {Case{EnemyType::SwordsMan, false}, Case{EnemyType::Assasin, true}}) {
        BrainTestWorld world;
        EnemyUnitStats stats = BrainTestWorld::Stats();
        // The stat decides, not the kind. Both units touch the ice, so the first message comes in
        // both cases; the second comes only from the one that goes on to slide.
        stats.CanSlideOnIce = c.CanSlide;
        Enemy* enemy = world.SpawnEnemy(c.Kind, {0.0f, 0.0f, 16.0f}, stats);
        eng::GameObject* patch = eng::GameObject::Create("Ice");
        auto* ice = patch->AddComponent<IceArea>();
        // The slide is measured between these two points and not from the unit, which stands at
        // 16. From 17 to 9 is 8 units, and at 8 units a second that is 1 s; measured from the unit
        // it would be 7 units and less than a second.
        ice->_startPoint = brain_test::ChildPoint(patch->GetTransform(), "From", {0.0f, 0.0f, 17.0f});
        ice->_finishPoint = brain_test::ChildPoint(patch->GetTransform(), "To", {0.0f, 0.0f, 9.0f});
        eng::BoxCollider* detector = BrainTestWorld::Area(TagConstantsContainer::ICE_AREA,
                                                          &patch->GetTransform(), {0.0f, 0.5f, 16.0f});
        enemy->Brain()->OnTriggerEnter(*detector);
        EXPECT_EQ(world.Logged("[###] COLLIDE ICE "), 1);
        EXPECT_EQ(world.Logged("[###] DETECT ICE"), c.CanSlide ? 1 : 0);
        if (!c.CanSlide) {
            EXPECT_EQ(Current(enemy), Running(enemy));
            continue;
        }
        // 8 units at 4 x 2 units a second.
        EXPECT_FLOAT_EQ(enemy->Brain()->_slideHandler->SlideDuration(), 1.0f);
        world.RunSeconds(1.1);
        EXPECT_EQ(Current(enemy), Running(enemy));
        EXPECT_FALSE(enemy->Brain()->IsTransitionsBlocked());
        EXPECT_NEAR(enemy->GetTransform().GetPosition().z, 9.0f, 0.3f);
    }
}

// Electric knock-back only pushes a unit running on the ground: back along its facing by Force units.
TEST(EnemyMasterBrain, KnockbackPushesOnlyWhileRunningOnTheGround) {
    enum class Doing { Running, OnWall, Climbing, Attacking };
    struct Case {
        Doing What;
        float ExpectedPush;
    };
    for (const Case& c : {Case{Doing::Running, 3.0f}, Case{Doing::OnWall, 0.0f}, Case{Doing::Climbing, 0.0f},
                          Case{Doing::Attacking, 0.0f}}) {
        // The unit is brought into its state first and its position is taken after that, so the
        // difference holds nothing but the push. The force of 3 gives 3 units, and in the other
        // three states the same shot must give none.
        BrainTestWorld world;
        Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 10.0f});
        enemy->Brain()->_runHandler->_agentComponent->SetSpeed(0.0f);  // holds still but for the push
        world.RunFrame();
        if (c.What == Doing::OnWall) enemy->Brain()->_runHandler->NotifyThatEnemyIsOnWall();
        if (c.What == Doing::Climbing) enemy->Brain()->OnTriggerEnter(*world.ClimbSpot(0.0f)->Trigger);
        if (c.What == Doing::Attacking) enemy->Brain()->DetectPlayerMekeRange_Enter();
        enemy->Brain()->_climbHandler->PauseHandler();  // a climb would move it on its own
        const glm::vec3 before = enemy->GetTransform().GetPosition();
        enemy->TryToApplyKnockback(ElectrickShotConfig{3, 0.25f, 1.0f});
        world.RunSeconds(0.5);
        // Facing the wall (-z), it is pushed away from it (+z).
        EXPECT_NEAR(enemy->GetTransform().GetPosition().z - before.z, c.ExpectedPush, 0.1f)
            << static_cast<int>(c.What);
    }
}

// A second push while the first runs takes over from where the first has got to, instead of both fighting
// over the same transform.
TEST(EnemyMasterBrain, ASecondKnockbackReplacesTheOneStillRunning) {
    BrainTestWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 10.0f});
    enemy->Brain()->_runHandler->_agentComponent->SetSpeed(0.0f);
    world.RunFrame();
    const float start = enemy->GetTransform().GetPosition().z;
    // This push would carry the unit 4 units over 2 s. Half a second in, it has to be clearly on
    // its way but not near the end, which the two limits check without assuming how the movement
    // is eased.
    enemy->TryToApplyKnockback(ElectrickShotConfig{4, 2.0f, 1.0f});
    world.RunSeconds(0.5);
    const eng::TweenPtr first = enemy->Brain()->_runHandler->KnockbackTween();
    const float midway = enemy->GetTransform().GetPosition().z;
    ASSERT_GT(midway, start + 0.5f);
    ASSERT_LT(midway, start + 3.5f);
    enemy->TryToApplyKnockback(ElectrickShotConfig{1, 0.25f, 1.0f});
    EXPECT_FALSE(first->IsActive());
    // Long after the first push would have ended, the unit is where the second one put it.
    world.RunSeconds(3.0);
    // One unit from where the second push caught it. Had the first one lived on, it would have
    // pulled the unit to start + 4.
    EXPECT_NEAR(enemy->GetTransform().GetPosition().z, midway + 1.0f, 0.1f);
    // A push holds the agent while it lasts. Breaking off the first must not leave that hold
    // behind, or the unit would stand still for good.
    EXPECT_FALSE(enemy->Brain()->_runHandler->_agentComponent->IsStopped());
}

TEST(EnemyMasterBrain, FrostSlowsAClimbersAnimationButNotItsClimb) {
    BrainTestWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 2.2f});
    enemy->Brain()->OnTriggerEnter(*world.ClimbSpot(0.0f)->Trigger);
    // Comes in the middle of the climb. The agent's speed goes from 2 to 1 at once although the
    // climber is not using it, so the unit would run slowly as soon as it is up.
    enemy->UpdateMaxSpeed(0.5f);
    EXPECT_FLOAT_EQ(enemy->Brain()->_animator->Speed, 0.5f);
    EXPECT_FLOAT_EQ(enemy->Brain()->_runHandler->_agentComponent->GetSpeed(), 1.0f);
    // The same 3.3 s as a climb without frost: if the climb took its time from the animator, it
    // would only be about half done here.
    world.RunSeconds(0.2 + 2.0 + 1.0 + 0.1);
    EXPECT_EQ(Current(enemy), Running(enemy));
    enemy->ReturnbOriginalSpeed();
    EXPECT_FLOAT_EQ(enemy->Brain()->_animator->Speed, 1.0f);
    EXPECT_FLOAT_EQ(enemy->Brain()->_runHandler->_agentComponent->GetSpeed(), 2.0f);
}

TEST(EnemyMasterBrain, APauseHoldsAClimbAndTheResumeFinishesItWhereItStopped) {
    BrainTestWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 2.2f});
    enemy->Brain()->OnTriggerEnter(*world.ClimbSpot(0.0f)->Trigger);
    world.RunSeconds(1.0);
    enemy->PauseUnit();
    const glm::vec3 held = enemy->GetTransform().GetPosition();
    world.RunSeconds(5.0);
    // Exact equality is meant: during a pause nothing may move the unit, not even by a rounding
    // step.
    EXPECT_EQ(enemy->GetTransform().GetPosition(), held);
    EXPECT_FLOAT_EQ(enemy->Brain()->_animator->Speed, 0.0f);
    enemy->ResumeUnit();
    // With the 1.0 s before the pause this makes 3.4 s, just over the 3.3 s of a whole climb. A
    // climb begun again from the foot would not be finished yet.
    world.RunSeconds(2.4);
    EXPECT_EQ(Current(enemy), Running(enemy));
    EXPECT_FLOAT_EQ(enemy->Brain()->_animator->Speed, 1.0f);
}

// The weapon's hit box hurts the hero once per activation, however long he stays in it.
TEST(EnemyMasterBrain, OneSwingHitsTheHeroAtMostOnce) {
    BrainTestWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 10.0f});
    // Keeps the unit, and with it the weapon's box, in place while the hero is put into it.
    enemy->Brain()->_runHandler->_agentComponent->SetSpeed(0.0f);
    auto* attack = enemy->Brain()->_attackHandler.Get();
    world.RunFrame();
    const glm::vec3 blade = attack->_meleeConfig->_enemyHitArea->GetTransform().GetPosition();
    // The hero's body has its centre 1 above his position, so this puts the middle of the body on
    // the hit area.
    world.Hero->GetTransform().SetPosition(blade - glm::vec3(0.0f, 1.0f, 0.0f));
    attack->ActivateHitArea();
    world.RunSeconds(0.3);
    EXPECT_EQ(world.Hero->Hits, std::vector<int>{7});
    // Hiding and activating again is what starts a new swing. Just staying inside for another 0.3
    // s would add nothing, while the new activation adds a second blow of 7, the AttackPoints of
    // Stats.
    attack->HideHitArea();
    attack->ActivateHitArea();
    world.RunSeconds(0.3);
    EXPECT_EQ(world.Hero->Hits, (std::vector<int>{7, 7}));
}

TEST(EnemyMasterBrain, AnExploderKilledBeforeItsBlastSetsItOffAtOnce) {
    struct Charge : eng::Component, IEnemyExplosionCharge {
        void Initialize(BasicEnemy* kamikadze) override { Owner = kamikadze; }
        void LaunchExplosion() override { ++Launched; }
        float DetonationDelay() const override { return 2.5f; }
        void ForceExplode() override { ++Forced; }
        BasicEnemy* Owner = nullptr;
        int Launched = 0;
        int Forced = 0;
    };
    BrainTestWorld world;
    Charge* charge = nullptr;
    // The hook is static and is called while the enemy is being spawned, so it must be set before
    // that. It also holds a reference to the local charge, so it is cleared right after the spawn:
    // a later test would otherwise write through a variable that no longer exists.
    EnemyTemplates::AddExplosionCharge = [&charge](eng::GameObject& enemy, EnemyType) {
        charge = enemy.AddComponent<Charge>();
        return charge;
    };
    Enemy* enemy = world.SpawnEnemy(EnemyType::Exploder);
    EnemyTemplates::AddExplosionCharge = nullptr;
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->Owner, enemy);
    EXPECT_FLOAT_EQ(enemy->Brain()->_explosionHandler->DetonationDelay(), 2.5f);
    enemy->Brain()->OnTriggerEnter(*world.ClimbSpot(0.0f)->Trigger);
    EXPECT_EQ(charge->Launched, 1);
    // Killed after the launch but before the 2.5 s delay is over. The charge must go off with its
    // owner and not be lost, and the death is still reported just once.
    enemy->AcceptDamage(1000, false, false, false, WeaponType::General);
    EXPECT_EQ(charge->Forced, 1);
    EXPECT_EQ(world.Deaths.size(), 1u);
}

// A wizard's summons run at points inside the wall, off the field's mesh: they make for the floor nearest it.
TEST(EnemyMasterBrain, ARunnerWhoseTargetIsOffTheMeshRunsToTheFloorNearestIt) {
    BrainTestWorld world;
    // Six units above the floor, where the mesh has no point. The nearest floor is straight below
    // at z = 5, which is 7 units from the unit, or 3.5 s at its speed of 2; 6 s leaves time to
    // settle there.
    world.WallTarget->SetPosition({0.0f, 6.0f, 5.0f});
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {0.0f, 0.0f, 12.0f});
    world.RunSeconds(6.0);
    const glm::vec3 at = enemy->GetTransform().GetPosition();
    EXPECT_NEAR(at.z, 5.0f, 0.6f);
    EXPECT_NEAR(at.y, 0.0f, 0.2f);
}

TEST(EnemyMasterBrain, ATrainPusherPushesUntargetableUntilTheTrainLetsItGo) {
    BrainTestWorld world;
    // The pusher is its own template and not an EnemyType, so Spawn cannot make it and its steps
    // are repeated here. It gets no death callback, and nothing in this test kills it.
    auto* copy = eng::Prefabs::Instantiate(EnemyTemplates::TRAIN_PUSHER, world.Container);
    copy->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    auto* pusher = copy->GetComponent<Enemy>();
    pusher->Initialize(BrainTestWorld::Stats(), world.WallTarget, nullptr);
    EXPECT_EQ(Current(pusher), static_cast<IEnemyActionHandler*>(pusher->Brain()->_pushHandler.Get()));
    EXPECT_FALSE(pusher->CanBeTarget());
    EXPECT_TRUE(Flag(pusher, EnemyAnimatorContract::IS_PUSHING));
    // The agent is off while pushing, so that it does not steer the unit away from the train it
    // has to stay with.
    EXPECT_FALSE(pusher->Brain()->_runHandler->_agentComponent->IsEnabled());
    pusher->ReleaseFromTrain();
    EXPECT_EQ(Current(pusher), Running(pusher));
    EXPECT_TRUE(pusher->CanBeTarget());
    EXPECT_FALSE(Flag(pusher, EnemyAnimatorContract::IS_PUSHING));
}

// Seated by a catapult, thrown onto the wall: it lands there and runs at the hero, or fights him at once.
TEST(EnemyMasterBrain, ACatapultPassengerLandsOnTheWallAndFightsThere) {
    for (bool heroInReach : {false, true}) {
        BrainTestWorld world;
        Enemy* enemy = world.SpawnEnemy(EnemyType::Robot, {0.0f, 0.0f, 15.0f});
        ASSERT_TRUE(enemy->CanLaunchInCatapult());
        // Seated, the unit is shown with the climbing flag, as the contract's flags are shared
        // between actions. Reach noticed in the seat does not start an attack; it waits for the
        // landing.
        enemy->SitInCatapult();
        EXPECT_EQ(Current(enemy), enemy->Brain()->_flyInCatapultHandler.Get());
        EXPECT_TRUE(Flag(enemy, EnemyAnimatorContract::IS_CLIMBING));
        if (heroInReach) enemy->Brain()->DetectPlayerMekeRange_Enter();
        enemy->CatapultLaunchFly({4.0f, 5.0f, 0.0f}, 1.5f);
        // The flight is given 1.5 s, so this looks 0.2 s after the landing. The small tolerance
        // covers the first steps of a unit that is already running again.
        world.RunSeconds(1.7);
        EXPECT_NEAR(glm::distance(enemy->GetTransform().GetPosition(), glm::vec3(4.0f, 5.0f, 0.0f)), 0.0f,
                    0.3f);
        EXPECT_TRUE(enemy->Brain()->_runHandler->IsOnWall());
        EXPECT_EQ(Current(enemy), heroInReach ? Attack(enemy) : Running(enemy)) << heroInReach;
    }
    BrainTestWorld world;
    EXPECT_FALSE(world.SpawnEnemy(EnemyType::Exploder)->CanLaunchInCatapult());
}
