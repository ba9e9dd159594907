/*
 * Builds the five hero models one after another in a headless application and plays them through
 * the real animation handler. Each model gets a handler wired by hand to its animator, its arrow
 * and the clip sets of four weapon kinds, and a small hero double tells the handler which kind
 * applies. The checks go from the bones, through a leg that turns between two samples, to a
 * launched shot that must come back to the double exactly once.
 */
#include <gtest/gtest.h>

#include "combat/hero/IAnimatedHero.h"
#include "combat/hero/PlayerAnimationsHandler.h"
#include "combat/hero/models/HeroAnimatorContract.h"
#include "combat/hero/models/HeroModels.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"

namespace {

// Stands in for the hero behind the handler: it reports a fixed weapon kind and counts the shot
// callbacks instead of firing.
class ModelHero : public IAnimatedHero {
public:
    explicit ModelHero(WeaponType kind) : Kind(kind) {}
    WeaponType CurrentWeaponType() const override { return Kind; }
    void LaunchShootAction() override { ++Shots; }
    WeaponType Kind;
    int Shots = 0;
};

// Every hero model carries the bones its clips move, runs with its legs and fires through the shot event.
TEST(HeroModelsTest, EachHeroRunsAndShootsThroughItsWeaponKindsClips) {
    eng::Application app{eng::Application::HeadlessOptions()};
    app.Boot();
    for (HeroType type :
         {HeroType::Archer, HeroType::Ninja, HeroType::Cowboy, HeroType::Wizard, HeroType::Amazon}) {
        eng::GameObject* model = HeroModels::BuilderFor(type)(nullptr);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetName(), HeroModels::TemplateName(type));
        for (const char* bone : {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "LegL", "LegR"})
            EXPECT_NE(model->GetTransform().Find(bone), nullptr)
                << HeroModels::TemplateName(type) << " " << bone;
        ModelHero hero(HeroModels::WeaponOf(type));
        auto* handler = model->AddComponent<PlayerAnimationsHandler>();
        handler->_playerAnimator = model->GetComponent<eng::Animator>();
        handler->_fakeArrow = model->GetTransform().Find("Body/ArmR/Hand/FakeArrow");
        handler->weaponAnimations = {HeroAnimatorContract::ClipsFor(WeaponType::Bow),
                                     HeroAnimatorContract::ClipsFor(WeaponType::Gun),
                                     HeroAnimatorContract::ClipsFor(WeaponType::Staff),
                                     HeroAnimatorContract::ClipsFor(WeaponType::General)};
        // The handler's public fields are filled first, because Initialize is where it meets its
        // hero and starts to work with them.
        handler->Initialize(&hero);
        app.RunFrames(20);
        const glm::quat legAtRest = model->GetTransform().Find("LegL")->GetLocalRotation();
        app.RunFrames(8);
        EXPECT_NE(model->GetTransform().Find("LegL")->GetLocalRotation(), legAtRest)
            << HeroModels::TemplateName(type);
        handler->LaunchShotAnimation();
        app.RunFrames(40);
        EXPECT_EQ(hero.Shots, 1) << HeroModels::TemplateName(type);
        // The handler was given the address of this iteration's hero, so the model is destroyed,
        // and a frame run, while that hero is still in scope.
        eng::Destroy(model);
        app.RunFrame();
    }
}

}  // namespace
