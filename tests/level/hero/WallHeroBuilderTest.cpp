/*
 * Runs the wall level's hero headless, in frames of a sixtieth of a second, and checks aiming and
 * firing, the pause, the camera's limits and a fatal blow. The fixture's constructor boots the
 * app, connects a save held in memory, registers two heroes and builds the wall top and the main
 * camera. The tests call WallHeroBuilder::Build themselves, which leaves room to edit the save
 * first. From there they change the scene, run frames and read the outcome from the hero, its
 * weapon handler or the camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <memory>

#include "combat/InMemorySaveStore.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/enemies/HeroUnitLookup.h"
#include "combat/hero/CameraShake.h"
#include "combat/hero/PlayerController.h"
#include "combat/hero/skins/PlayerSkinsHandler.h"
#include "combat/heroes/HeroDataConfig.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/units/LevelPauseEvents.h"
#include "combat/units/UnitsSceneContext.h"
#include "combat/weapons/BasicWeapon.h"
#include "combat/weapons/PlayerWeaponHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "frame/save/GameSaveDataHelper.h"
#include "level/hero/PracticeTargets.h"
#include "level/hero/WallHeroBuilder.h"
#include "level/hero/WallTopBuilder.h"

namespace {

// The wall and a camera headless, a save with `selected` chosen, and the shipped-like heroes.
class WallHeroScene : public ::testing::Test {
protected:
    WallHeroScene() {
        _app.Boot();
        _facade.Initialize(_store);
        // The tests expect the weapon named in the hero's own config, so no universal weapon may
        // stay equipped in the save.
        _facade.HeroSaveData()->EquippedUniversal_Weapon = nullptr;
        auto heroes = std::make_shared<HeroDataConfigCollection>();
        for (auto [type, weapon] :
             {std::pair{HeroType::Archer, WeaponType::Bow}, std::pair{HeroType::Cowboy, WeaponType::Gun}}) {
            auto hero = std::make_shared<HeroDataConfig>();
            hero->HeroType = type;
            hero->WeaponType = weapon;
            // The tests lean on this 100: it is the expected Health_Max, a blow of 100 is fatal,
            // and a revival must bring 100 back.
            hero->Default_HelathAmount = 100;
            hero->Default_Damage = 10;
            hero->Default_MoveSpeed = 5.0f;
            hero->Default_FireCooldown = 0.4f;
            hero->DefaultAbilityData = nullptr;
            heroes->AvailableHeroes.push_back(hero);
        }
        // The helper is reached through a static Instance(), so every fixture hands it a fresh
        // collection instead of relying on one from an earlier test.
        CharacterSelectionTabConfigsHelper::Instance()->Initialize(heroes, nullptr, nullptr, nullptr, nullptr,
                                                                   nullptr, nullptr);
        WallTopBuilder::Build();
        // The camera has to exist before a test calls Build, because the tests use the camera's
        // parent or its CameraShake, neither of which is set up here.
        eng::GameObject* camera = eng::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>();
    }

    // Rounds to the nearest frame at 60 a second, so 0.1 gives 6 frames and a product just under a
    // whole number does not lose one.
    void RunSeconds(double seconds) { _app.RunFrames(std::llround(seconds * 60.0)); }
    std::shared_ptr<PlayerHeroSaveData> Save() const { return _facade.HeroSaveData(); }

    // Declared before the store and the facade, so it is constructed before them and destroyed
    // after them.
    eng::Application _app{eng::Application::HeadlessOptions()};

private:
    std::shared_ptr<InMemorySaveStore> _store = std::make_shared<InMemorySaveStore>();
    GameSaveDataHelper _facade{std::make_shared<GameAreaConfigContainer>()};
};

TEST_F(WallHeroScene, TheSelectedHeroTurnsToTheNearestTargetAndItsVolleysLand) {
    // Written before Build, so the choice is already in the save whenever the hero reads it.
    Save()->HeroType = HeroType::Cowboy;
    PlayerController* hero = WallHeroBuilder::Build(/*startsItself=*/true);
    PracticeTargets::Spawn(3, WallHeroBuilder::START_POSITION.x + 4.0f);
    EXPECT_EQ(UnitsSceneContext::PlayerTransform.Get(), &hero->GetTransform());
    // Six frames for the hero to start and its weapon handler to notice the targets; the checks
    // below depend on both.
    RunSeconds(0.1);
    EXPECT_EQ(hero->CurrentWeaponType(), WeaponType::Gun);
    EXPECT_EQ(hero->playerSkinsHandler->ChosenSkin()->HeroType, HeroType::Cowboy);
    EXPECT_EQ(hero->Health_Max, 100);

    PlayerWeaponHandler* weapons = hero->_weaponHandler.Get();
    ASSERT_NE(weapons->ClosestTarget(), nullptr);
    EXPECT_EQ(weapons->EnemiesInSight().size(), 3u);
    EXPECT_EQ(weapons->ActiveWeapon()->WeaponType, WeaponType::Gun);
    // With a cooldown of 0.4 s, three seconds have room for about seven shots.
    RunSeconds(3.0);
    // Every shot left through the shot clip's event: the targets' health went down.
    int hurt = 0;
    // Entries can be null and are passed over. One hurt target is enough, as the test does not fix
    // how the shots spread over the three.
    for (const auto& seen : weapons->EnemiesInSight())
        if (seen && seen->Health_Current < PracticeTargets::TARGET_HEALTH) ++hurt;
    EXPECT_GE(hurt, 1);
    // The body faces its target.
    eng::Transform* body = hero->GetTransform().Find("Body");
    ASSERT_NE(body, nullptr);
    // Asked again after the volleys, since the nearest target may have changed or be gone; with
    // none left the facing check is skipped.
    if (BasicEnemy* target = weapons->ClosestTarget()) {
        glm::vec3 toTarget = target->GetTransform().GetPosition() - body->GetPosition();
        // Height is dropped because the body turns on the level: a target far below the wall would
        // otherwise spoil the angle.
        toTarget.y = 0;
        // A dot product of two unit vectors above 0.95 means the body is within about 18 degrees
        // of the target.
        EXPECT_GT(glm::dot(glm::normalize(toTarget), body->Forward()), 0.95f);
    }
}

TEST_F(WallHeroScene, TheLevelsPauseHoldsTheHeroAndItsArrowsAndTheResumeReleasesThem) {
    PlayerController* hero = WallHeroBuilder::Build(/*startsItself=*/true);
    PracticeTargets::Spawn(1, WallHeroBuilder::START_POSITION.x);
    RunSeconds(0.1);
    // No frame runs between the event and the checks, so the hero and its weapon must be blocked
    // by the time Invoke returns.
    LevelPauseEvents::OnPauseEmited().Invoke();
    EXPECT_TRUE(hero->IsPaused());
    EXPECT_TRUE(hero->_weaponHandler->IsBlocked());
    const glm::vec3 at = hero->GetTransform().GetPosition();
    RunSeconds(1.0);
    // Compared exactly: over 60 paused frames not even a small drift is allowed.
    EXPECT_EQ(hero->GetTransform().GetPosition(), at);
    LevelPauseEvents::OnResumeEmited().Invoke();
    EXPECT_FALSE(hero->IsPaused());
    EXPECT_FALSE(hero->_weaponHandler->IsBlocked());
}

TEST_F(WallHeroScene, TheCameraFollowsSidewaysOnlyBetweenItsLimits) {
    PlayerController* hero = WallHeroBuilder::Build(/*startsItself=*/true);
    // The fixture gives the camera no parent, so this rig can be read only after Build.
    eng::Transform& rig = *eng::Camera::Main()->GetTransform().GetParent();
    const float height = rig.GetPosition().y;
    // 30 to either side is meant to lie beyond both limits, so the rig must stop at its limit and
    // not at the hero.
    for (float x : {30.0f, -30.0f}) {
        hero->GetTransform().SetPosition(
            {x, WallHeroBuilder::START_POSITION.y, WallHeroBuilder::START_POSITION.z});
        // Four seconds let the follow movement settle to within 0.05 of the limit.
        RunSeconds(4.0);
        EXPECT_NEAR(rig.GetPosition().x,
                    x > 0 ? WallHeroBuilder::CAMERA_MAX_X : WallHeroBuilder::CAMERA_MIN_X, 0.05f);
        EXPECT_NEAR(rig.GetPosition().y, height, 1e-3f);
    }
}

TEST_F(WallHeroScene, EnemiesFindTheHeroOnItsBodyAndItsFallShakesTheCameraOnce) {
    PlayerController* hero = WallHeroBuilder::Build(/*startsItself=*/true);
    RunSeconds(0.1);
    BasicAliveUnit* found = HeroUnitLookup::HeroOn(hero->GetGameObject());
    ASSERT_EQ(found, hero);
    int lost = 0;
    hero->OnLevelLost.AddListener([&lost] { ++lost; });
    auto* shake = eng::Camera::Main()->GetGameObject().GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    // Taken before the blow, so the end of the shake can be compared with the exact resting place.
    const glm::vec3 rest = shake->GetTransform().GetLocalPosition();
    // Takes the full 100 health at once. The next blow lands before any frame has run, and the
    // loss must still be reported a single time.
    found->AcceptDamage(100, true, false, true, WeaponType::General);
    found->AcceptDamage(30, true, false, true, WeaponType::General);  // a second blow of the same moment
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(shake->IsShaking());
    // After 36 frames the shake must have ended and put the camera back without any remainder.
    RunSeconds(0.6);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->GetTransform().GetLocalPosition(), rest);
    hero->ReviewPLayer();
    EXPECT_EQ(hero->Health_Current, 100);
}

}  // namespace
