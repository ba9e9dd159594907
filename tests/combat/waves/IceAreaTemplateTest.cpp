/*
 * Places an ice patch from its template in the brain test level and checks it from two sides. One
 * test walks units over it and tells sliding from running by log lines and by the distance
 * covered. The other looks at the built object itself: its detector child, its slide points and
 * its show and dissolve animation.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/Enemy.h"
#include "combat/waves/IceArea.h"
#include "combat/waves/IceAreaTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "frame/logging/TagConstantsContainer.h"
#include "tests/combat/enemies/BrainTestWorld.h"

namespace {

// Registers the template first, since Instantiate finds it by name, and starts the show animation
// once the patch is in position.
IceArea* PlacePatch(brain_test::BrainTestWorld& world, const glm::vec3& at) {
    IceAreaTemplate::Register();
    auto* ice = eng::Prefabs::Instantiate<IceArea>(IceAreaTemplate::NAME, world.Container);
    ice->GetTransform().SetPosition(at);
    ice->AnimateShow();
    return ice;
}

}  // namespace

// A unit that may slide crosses the patch sliding, faster than it runs, and runs on; the others run across
// it and only touch it.
TEST(IceAreaTemplate, ASliderCrossesThePatchSlidingAndTheOthersRunAcrossIt) {
    struct Case {
        EnemyType Type;
        bool CanSlide;
        int Slides;
    };
    // The first two cases share a type and differ only in CanSlide, so the slide must follow from
    // the stat and not from the kind of unit.
    for (const Case& c : {Case{EnemyType::Assasin, true, 1}, Case{EnemyType::Assasin, false, 0},
                          Case{EnemyType::SwordsMan, false, 0}}) {
        SCOPED_TRACE(std::string(c.CanSlide ? "sliding " : "running ") + std::to_string(int(c.Type)));
        brain_test::BrainTestWorld world;
        PlacePatch(world, {0.0f, 0.0f, 16.0f});
        EnemyUnitStats stats = brain_test::BrainTestWorld::Stats();
        stats.CanSlideOnIce = c.CanSlide;
        Enemy* unit = world.SpawnEnemy(c.Type, {0.0f, 0.0f, 24.0f}, stats);
        world.RunSeconds(5.0);
        EXPECT_EQ(world.Logged("[###] DETECT ICE"), c.Slides);
        EXPECT_GE(world.Logged("[###] COLLIDE ICE"), 1);
        // Running alone covers 10 m in 5 s (to z 14); the 5 m slide at four times the speed saves 3.75 m.
        const float z = unit->GetTransform().GetPosition().z;
        // At 2 m/s the 5 m of ice take 2.5 s; at 8 m/s they take 0.625 s. The 1.875 s saved is
        // worth 3.75 m, so a slider ends near z 10.25 and a runner near 14, with both bounds in
        // between.
        if (c.Slides > 0)
            EXPECT_LT(z, 12.0f);
        else
            EXPECT_GT(z, 13.0f);
    }
}

TEST(IceAreaTemplate, ThePatchIsFoundOnItsDetectorsParentSlidesTowardTheWallAndDissolvesAway) {
    brain_test::BrainTestWorld world;
    IceArea* ice = PlacePatch(world, {9.0f, 0.0f, 16.0f});
    eng::GameObject* detector = nullptr;
    for (std::size_t i = 0; i < ice->GetTransform().ChildCount(); ++i) {
        eng::GameObject& child = ice->GetTransform().GetChild(i)->GetGameObject();
        if (child.CompareTag(TagConstantsContainer::ICE_AREA)) detector = &child;
    }
    ASSERT_NE(detector, nullptr);
    // The tag is on a child while IceArea is on the patch itself, so whoever touches the detector
    // has to go through its parent.
    EXPECT_EQ(detector->GetTransform().GetParent()->GetGameObject().GetComponent<IceArea>(), ice);
    ASSERT_NE(ice->SlideStartPoint(), nullptr);
    ASSERT_NE(ice->SlideToPoint(), nullptr);
    EXPECT_GT(ice->SlideStartPoint()->GetPosition().z, ice->SlideToPoint()->GetPosition().z);

    // The Ref turns false when the patch is destroyed, which the raw pointer could not show in the
    // last check.
    eng::Ref<IceArea> ref(ice);
    // The extra 0.1 s carries the run past the end of the animation, so the value read below is
    // the final one.
    world.RunSeconds(IceArea::DISOLVE_ANIMATION_DURATION + 0.1);
    ASSERT_NE(ice->_meshRenderer.Get(), nullptr);
    EXPECT_FLOAT_EQ(ice->_meshRenderer->GetMaterial()->GetFloat(IceArea::BANG_VALUE), 0.0f) << "shown";
    ice->LaunchDestroy();
    world.RunSeconds(IceArea::DISOLVE_ANIMATION_DURATION + 0.1);
    EXPECT_FALSE(ref) << "gone once dissolved";
}
