/*
 * Checks the burning ground area that a fire buff leaves behind: its size per level, its damage
 * per entry and its lifetime under pause. The fixture registers a prefab for the area and fills
 * the shared validator with its own fire data. Proc then applies the buff to an enemy and finds
 * the area that appeared. The tests drive that area by calling its trigger methods directly or by
 * running frames.
 */
#include <gtest/gtest.h>

#include "combat/units/buffs/FireAreaHandler.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/SphereCollider.h"
#include "tests/combat/units/UnitTestWorld.h"

using unit_test::TestEnemy;

namespace {

class FireArea : public ::testing::Test {
protected:
    FireArea() {
        // The prefab must be registered under the same name that Fire.FireAreaPrefab carries. Its
        // local scale of 2 is the base size the scaling test starts from.
        eng::Prefabs::Register("TestFireArea", [](eng::Container&, eng::Transform* parent) {
            eng::GameObject* area = eng::GameObject::Create("FireArea", parent);
            area->GetTransform().SetLocalScale(glm::vec3(2.0f));
            area->AddComponent<FireAreaHandler>();
            return area;
        });
        Fire.FireAreaPrefab = "TestFireArea";
        Fire.FireAreaScaleMultiplyer = 1.5f;
        auto* validator = AbilitiesValidatorController::Instance();
        validator->ValidatedPackage_FireArrow = std::make_shared<ValidatedPackage_FireArrow>();
        // The validator receives the addresses of Fire and FireLevel, so both stay fixture members
        // and live as long as the test body. Levels 0 to 2 share one level record, which leaves
        // the level index as the sole difference between them.
        validator->ValidatedPackage_FireArrow->BuffGeneralData = &Fire;
        for (int level = 0; level < 3; ++level)
            validator->ValidatedPackage_FireArrow->LevelIndexToConfigData[level].LevelConfigData = &FireLevel;
    }

    // The area a fire proc at `level` leaves under a fresh enemy.
    FireAreaHandler* Proc(TestEnemy* enemy, int level) {
        enemy->Visuals()->_container = &Container;
        enemy->TryToApplyBuff({EnemyBuffType::FireDamage, level}, 10);
        FireAreaHandler* found = nullptr;
        // An earlier area may still be burning, so the search passes over the one returned last
        // time. This works while at most one older area is alive; null comes back if no new one
        // appeared.
        for (FireAreaHandler* area : eng::SceneManager::FindObjectsOfType<FireAreaHandler>())
            if (area != Seen) found = area;
        Seen = found;
        return found;
    }

    unit_test::UnitTestWorld World;
    eng::Container Container;
    BuffData_Fire Fire;
    // The 2.0 is the burn duration in seconds and the 7 is the damage of one entry, as the tests
    // below rely on.
    BuffData_Fire_LevelRelated FireLevel{1.0f, 2.0f, 7};
    FireAreaHandler* Seen = nullptr;
};

}  // namespace

TEST_F(FireArea, LevelZeroKeepsTheTemplatesSizeAndHigherLevelsScaleByFactorTimesLevel) {
    struct Case {
        int Level;
        float Scale;
    };
    // Level 2 gives 2.0 * 1.5 * 2 = 6.0. The same product at level 0 would be zero, so that level
    // keeps the template's 2.0.
    for (const Case c : {Case{0, 2.0f}, Case{2, 6.0f}}) {
        FireAreaHandler* area = Proc(World.Spawn(50), c.Level);
        ASSERT_NE(area, nullptr);
        World.RunSeconds(0.3);  // past the grow-in
        EXPECT_NEAR(area->GetTransform().GetLocalScale().x, c.Scale, 1e-4f) << c.Level;
    }
}

// Each entry burns once; a unit whose two colliders come in is one entry; leaving and coming back burns
// again.
TEST_F(FireArea, AnEnemyBurnsOncePerEntryHoweverManyCollidersItHas) {
    FireAreaHandler* area = Proc(World.Spawn(50), 0);
    // The walker is a second enemy, not the one that received the fire buff, so its health starts
    // at the full 50. No frames run here; the trigger calls below are the whole sequence.
    TestEnemy* walker = World.Spawn(50, 3, {0, 0, 0});
    auto* a = walker->GetGameObject().AddComponent<eng::SphereCollider>();
    auto* b = walker->GetGameObject().AddComponent<eng::BoxCollider>();
    area->OnTriggerEnter(*a);
    area->OnTriggerEnter(*b);
    EXPECT_EQ(walker->Health_Current, 43);
    area->OnTriggerExit(*a);
    area->OnTriggerEnter(*a);  // b never left
    EXPECT_EQ(walker->Health_Current, 43);
    // The entry ends once both colliders are out. The next enter is then a new one and takes
    // another 7, from 43 to 36.
    area->OnTriggerExit(*a);
    area->OnTriggerExit(*b);
    area->OnTriggerEnter(*b);
    EXPECT_EQ(walker->Health_Current, 36);
}

TEST_F(FireArea, ThePauseStopsItsClockAndItGoesAfterItsDuration) {
    FireAreaHandler* area = Proc(World.Spawn(50), 0);
    eng::Ref<FireAreaHandler> ref(area);
    World.RunSeconds(1.0);
    LevelPauseEvents::OnPauseEmited().Invoke();
    // One of the two seconds is used up before the pause. Five paused seconds would outlast the
    // rest if the clock kept going.
    World.RunSeconds(5.0);
    EXPECT_TRUE(ref);
    LevelPauseEvents::OnResumeEmited().Invoke();
    World.RunSeconds(1.1);  // duration reached; the shrink takes 0.2 s more
    EXPECT_TRUE(ref);
    // Unpaused time is now 1.0 + 1.1 + 0.3 = 2.4 s, past the 2.0 s duration plus the 0.2 s shrink,
    // so the Ref has gone empty.
    World.RunSeconds(0.3);
    EXPECT_FALSE(ref);
}
