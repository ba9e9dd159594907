/*
 * Checks the behaviour that enemies share, through a TestEnemy spawned in a UnitTestWorld: damage,
 * death, pausing, the hit flash and detachable armour. Hits go in through AcceptDamage, and the
 * results are read from health, hook counters, reported experience and the visuals. Death takes
 * effect at once but the object is removed at the end of the frame, so several tests depend on
 * whether a frame has run.
 */
#include <gtest/gtest.h>

#include "tests/combat/units/UnitTestWorld.h"

using unit_test::TestEnemy;

namespace {

class EnemyBase : public ::testing::Test {
protected:
    unit_test::UnitTestWorld World;
};

struct DamageCase {
    int MaxHealth;
    int Damage;
    bool Dies;
    int HealthAfter;
};

}  // namespace

TEST_F(EnemyBase, DamageLowersHealthWithoutClampAndKillsAtZeroOrBelow) {
    // Health may go below zero: 10 - 15 is stored as -5. The last row, 10 - 9 = 1, is the nearest
    // miss to a kill.
    const DamageCase cases[] = {{10, 4, false, 6}, {10, 10, true, 0}, {10, 15, true, -5}, {10, 9, false, 1}};
    for (const DamageCase& c : cases) {
        TestEnemy* enemy = World.Spawn(c.MaxHealth);
        enemy->AcceptDamage(c.Damage, true, false, false, WeaponType::Bow);
        // No frame runs inside the loop, so a killed enemy still exists here and can be read
        // through the raw pointer.
        EXPECT_EQ(enemy->Health_Current, c.HealthAfter) << c.Damage;
        EXPECT_EQ(enemy->IsDead(), c.Dies) << c.Damage;
        EXPECT_EQ(enemy->HealthBar()->_healthProgressBarObject->GetGameObject().ActiveSelf(), !c.Dies)
            << c.Damage;
    }
}

TEST_F(EnemyBase, AKillingHitReportsTheExperienceOnceAndRemovesTheEnemyAtTheFrameEnd) {
    TestEnemy* enemy = World.Spawn(10);
    // The Ref turns false once the enemy is destroyed; the raw pointer must not be used after
    // RunFrame.
    eng::Ref<TestEnemy> ref(enemy);
    enemy->AcceptDamage(10, true, false, true, WeaponType::Bow);
    EXPECT_EQ(World.ReportedXp, std::vector<int>{7});
    EXPECT_EQ(enemy->DeathHooks, 1);
    // A killing hit shows no label and no flash.
    EXPECT_FALSE(enemy->HealthBar()->_takeDamageLabel[0]->GetGameObject().ActiveSelf());
    EXPECT_NE(enemy->Visuals()->renderesData[0].Materials[0]->GetColor("_EmissionColor"), glm::vec4(1.0f));
    World.RunFrame();
    EXPECT_FALSE(ref);
}

// A volley's second arrow, a splash or a poison tick can reach an enemy killed earlier in the same frame.
TEST_F(EnemyBase, HitsOnAnEnemyKilledThisFrameDoNothing) {
    TestEnemy* enemy = World.Spawn(10);
    // Leaves health at 10 - 12 = -2. If the later hit of 5 still counted, the check below would
    // find -7.
    enemy->AcceptDamage(12, true, false, true, WeaponType::Bow);
    // Clears what the killing hit may have logged, so the error count below covers the late hits
    // alone.
    World.Log.Clear();
    enemy->AcceptDamage(5, true, true, true, WeaponType::Bow);
    enemy->TryToApplyBuff({EnemyBuffType::Poison, 0}, 5);
    EXPECT_EQ(enemy->Health_Current, -2);
    EXPECT_EQ(World.ReportedXp.size(), 1u);
    EXPECT_EQ(enemy->DeathHooks, 1);
    EXPECT_EQ(World.ErrorsWith("Enemy die multiple times"), 0);
    EXPECT_FALSE(enemy->HealthBar()->_takeDamageLabel[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(enemy->BuffsHandler()->HasBuff(EnemyBuffType::Poison));
}

TEST_F(EnemyBase, ASecondDieLogsTheErrorAndChangesNothing) {
    TestEnemy* enemy = World.Spawn(10);
    // Unlike a late hit, which is ignored silently, calling Die directly a second time is reported
    // as an error. Experience and death hook still count once.
    enemy->Die();
    enemy->Die();
    EXPECT_EQ(World.ErrorsWith("[---] ERROR! Enemy die multiple times"), 1);
    EXPECT_EQ(World.ReportedXp.size(), 1u);
    EXPECT_EQ(enemy->DeathHooks, 1);
}

TEST_F(EnemyBase, TheLevelPausePausesOnceAndComatoseOutlastsEveryResume) {
    struct Step {
        const char* Action;
        bool Paused;
        int Pauses;
        int Resumes;
    };
    // Pausing twice needs one resume; comatose on a paused enemy keeps it paused for good.
    const Step steps[] = {{"pause", true, 1, 0}, {"pause", true, 1, 0}, {"resume", false, 1, 1},
                          {"pause", true, 2, 1}, {"coma", true, 2, 1},  {"resume", true, 2, 1},
                          {"pause", true, 2, 1}, {"resume", true, 2, 1}};
    TestEnemy* enemy = World.Spawn(10);
    for (const Step& s : steps) {
        const std::string action = s.Action;
        // The enemy is reached through the level-wide events, not by a direct call, so this also
        // covers its subscription to them.
        if (action == "pause") LevelPauseEvents::OnPauseEmited().Invoke();
        if (action == "resume") LevelPauseEvents::OnResumeEmited().Invoke();
        if (action == "coma") enemy->ComatoseEnemy();
        EXPECT_EQ(enemy->IsPaused(), s.Paused) << action;
        EXPECT_EQ(enemy->Pauses, s.Pauses) << action;
        EXPECT_EQ(enemy->Resumes, s.Resumes) << action;
    }
    EXPECT_TRUE(enemy->IsComatosed());
}

TEST_F(EnemyBase, AHitFlashesWhiteForFiftyMillisecondsAndPunchesTheModel) {
    TestEnemy* enemy = World.Spawn(10);
    eng::Material* material = enemy->Visuals()->renderesData.at(0).Materials.at(0);
    eng::Transform* model = enemy->Visuals()->_modelTrans.Get();
    // One point of damage out of 10 keeps the enemy alive, which matters because a killing hit
    // shows no flash.
    enemy->AcceptDamage(1, false, false, false, WeaponType::Bow);
    EXPECT_EQ(material->GetColor("_EmissionColor"), glm::vec4(1.0f));
    EXPECT_EQ(material->GetColor("_Emission"), glm::vec4(1.0f));
    World.RunFrame();  // 17 ms
    EXPECT_EQ(material->GetColor("_EmissionColor"), glm::vec4(1.0f));
    EXPECT_GT(model->GetLocalScale().x, 1.0f);
    // Together with the first frame about 67 ms have passed, beyond the 50 ms flash.
    World.RunSeconds(0.05);
    EXPECT_EQ(material->GetColor("_EmissionColor"), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // The punch outlasts the flash, so the model gets more time before its scale must be back at
    // exactly 1.
    World.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(model->GetLocalScale().x, 1.0f);
}

TEST_F(EnemyBase, ArmourPiecesFlyOffAtTheirThresholdsSeveralOnOneHit) {
    TestEnemy* enemy = World.Spawn(100);
    auto* parts = enemy->GetGameObject().AddComponent<DetacheblePartsHandler>();
    std::vector<DetachableEnemyPart*> pieces;
    // The fractions refer to the maximum of 100 passed to Initialize, so the pieces come off at
    // 50, 25 and 10 health.
    for (float fraction : {0.5f, 0.25f, 0.1f}) {
        eng::GameObject* piece = eng::GameObject::Create("Piece", &enemy->GetTransform());
        pieces.push_back(piece->AddComponent<DetachableEnemyPart>());
        parts->_detachablePartsConfig.push_back({pieces.back(), fraction, nullptr});
    }
    enemy->_detacheblePartsHandler = parts;
    // Called after the config list is filled, since the collection checked below is made from
    // those entries.
    parts->Initialize(100, nullptr);
    enemy->AcceptDamage(40, false, false, false, WeaponType::Bow);  // 60: nothing yet
    EXPECT_TRUE(parts->_detachablePartsCollection[0].IsPartAttached);
    enemy->AcceptDamage(40, false, false, false, WeaponType::Bow);  // 20: 50 and 25 go together
    EXPECT_FALSE(parts->_detachablePartsCollection[0].IsPartAttached);
    EXPECT_FALSE(parts->_detachablePartsCollection[1].IsPartAttached);
    EXPECT_TRUE(parts->_detachablePartsCollection[2].IsPartAttached);
    // A lost piece has no parent any more and has gained a Rigidbody, so it moves on its own; the
    // third piece still hangs on the enemy.
    EXPECT_EQ(pieces[0]->GetTransform().GetParent(), nullptr);
    EXPECT_NE(pieces[0]->GetGameObject().GetComponent<eng::Rigidbody>(), nullptr);
    EXPECT_EQ(pieces[2]->GetTransform().GetParent(), &enemy->GetTransform());
}
