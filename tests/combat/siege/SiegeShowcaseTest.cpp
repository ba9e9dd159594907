#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/enemies/EnemyTypeConfig.h"
#include "combat/siege/BarrelTouchDownArea.h"
#include "combat/siege/BarricadeController.h"
#include "combat/siege/DynamicLadder.h"
#include "combat/siege/DynamicLadderStatsConfig.h"
#include "combat/siege/EnemyCatapult.h"
#include "combat/siege/EnemyTrain.h"
#include "combat/siege/ExplosionConfig.h"
#include "combat/siege/LadderDropAreaHandler.h"
#include "combat/siege/SiegeTemplates.h"
#include "combat/siege/WallBuilder.h"
#include "combat/siege/WallController.h"
#include "combat/units/models/EnemyModels.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "tests/combat/siege/SiegeTestWorld.h"

namespace {

// A swordsman model with the passenger and pusher contracts, for the composition only.
class ShowcaseSwordsman : public siege_test::SiegeTestEnemy {};

eng::GameObject* Swordsman(eng::Transform* parent, const glm::vec3& position, const glm::vec3& euler,
                           bool climbing = true) {
    eng::GameObject* root = eng::GameObject::Create("Swordsman", parent);
    root->GetTransform().SetLocalPosition(position);
    root->GetTransform().SetLocalEulerAngles(euler);
    eng::GameObject* model = EnemyModels::BuilderFor(EnemyType::SwordsMan)(&root->GetTransform());
    // An animator under a template still being built has not woken: the pushers are set once live.
    if (climbing)
        model->GetComponent<eng::Animator>()->SetBool(eng::Animator::StringToHash("isClimbing"), true);
    root->AddComponent<ShowcaseSwordsman>();
    return root;
}

void Compose(eng::Container& container) {
    const char* levelText = std::getenv("WW_SIEGE_WALL_LEVEL");
    const int wallLevel = levelText ? std::atoi(levelText) : -1;
    auto stats = std::make_shared<DynamicLadderStatsConfig>();
    container.BindInstance(stats).AsSingle();
    auto catalogue = std::make_shared<EnemyConfigContainer>();
    auto swordsman = std::make_shared<EnemyTypeConfig>();
    swordsman->_enemyType = EnemyType::SwordsMan;
    catalogue->_allEnemiesConfigCollect.push_back(swordsman);
    container.BindInstance(catalogue).AsSingle();
    eng::Prefabs::Register(SiegeTemplates::PUSHER, [](eng::Container&, eng::Transform* parent) {
        return Swordsman(parent, {0, 0, 0}, {0, 0, 0}, false);
    });
    SiegeTemplates::Register();

    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // From the field, or (WW_SIEGE_VIEW=wall) from behind the hero as the game sees it.
    const char* view = std::getenv("WW_SIEGE_VIEW");
    const bool fromWall = view != nullptr && std::string(view) == "wall";
    cameraObject->GetTransform().SetPosition(fromWall ? glm::vec3(-6.5f, 11.0f, -8.0f)
                                                      : glm::vec3(-6.5f, 17.0f, 27.0f));
    cameraObject->GetTransform().LookAt(fromWall ? glm::vec3(-6.5f, 2.0f, 9.0f)
                                                 : glm::vec3(-6.5f, 2.0f, 5.0f));
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->BackgroundColor = {0.5f, 0.66f, 0.85f, 1};
    camera->FieldOfView = 60.0f;
    eng::GameObject* sun = eng::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({45, 200, 0});
    sun->AddComponent<eng::Light>();
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, 0, 20});
    ground->GetTransform().SetLocalScale({8, 1, 6});
    eng::MeshRenderer::AddPrimitive(*ground, eng::PrimitiveType::Plane, {0.28f, 0.45f, 0.24f, 1});

    const WallBuilder::Result wall = WallBuilder::Build(container);
    for (int level = 0; level <= wallLevel; ++level) wall.Wall->TryToImproveWallToLevel(level, false);
    wall.Barricade->TryToImproveWallToLevel(0);

    // Two placed ladders, one with a climber on it and one still swinging in.
    auto* drop = eng::SceneManager::FindObjectOfType<LadderDropAreaHandler>();
    if (DynamicLadder* ladder = drop->CreateLadder({-10.0f, 0, 5})) {
        Swordsman(&ladder->GetTransform(), {0, 2.4f, 0.1f}, {20, 180, 0});
    }
    drop->CreateLadder({-4.0f, 0, 5});
    eng::Tweens::DelayedCall(0.9f, [drop] { drop->CreateLadder({-7.0f, 0, 5}); });

    // A catapult at its work area throwing a swordsman: its arm is halfway up at the screenshot.
    auto* catapult = eng::Prefabs::Instantiate<EnemyCatapult>(SiegeTemplates::CATAPULT, container);
    catapult->GetTransform().SetPosition({-3.5f, 0, 12.0f});
    catapult->GetTransform().SetEulerAngles({0, 180, 0});
    catapult->_config.BeforeThrowDuration = 0.8f;
    catapult->_config.ThrowDuration = 1.0f;
    catapult->Initialize(nullptr);
    catapult->DetectCatapultWorkArea();
    eng::GameObject* passenger = Swordsman(nullptr, {-3.5f, 0, 14}, {0, 180, 0});
    catapult->DetectEnemyIntersection(passenger->GetComponent<ShowcaseSwordsman>());

    // A barrel's landing circle on the walkway, more than half filled.
    auto* circle = eng::Prefabs::Instantiate<BarrelTouchDownArea>(SiegeTemplates::TOUCH_DOWN_AREA, container);
    circle->GetTransform().SetPosition({-7.0f, 4.15f, 0.2f});
    circle->Initialize(3.0f, 10);
    eng::GameObject* barrel = eng::Prefabs::Instantiate(SiegeTemplates::BARREL, container);
    barrel->GetTransform().SetPosition({-6.0f, 7.5f, 4.0f});
    barrel->GetTransform().SetEulerAngles({30, 0, 70});

    // The siege train rolling in, its two pushers behind.
    auto* train = eng::Prefabs::Instantiate<EnemyTrain>(SiegeTemplates::TRAIN, container);
    train->GetTransform().SetPosition({-9.5f, 0, 13.0f});
    train->GetTransform().SetEulerAngles({0, 180, 0});
    train->Initialize(EnemyUnitStats{.MaxHealth = 200}, nullptr, nullptr);
    // The level's pause holds the arm 90% into its swing (and the circle at 57%) for the screenshot,
    // whatever the window's frame times.
    eng::Tweens::DelayedCall(1.7f, [] { LevelPauseEvents::OnPauseEmited().Invoke(); });
    for (eng::Animator* animator : train->GetGameObject().GetComponentsInChildren<eng::Animator>()) {
        animator->SetBool(eng::Animator::StringToHash("isPushing"), true);
    }
}

}  // namespace

// A developer composition, not a check: with WW_SIEGE_SHOWCASE set to a PNG path it opens a window of
// WW_SIEGE_SCREEN (540x960 unless set; SDL's offscreen driver works) on the wall with its tower, the
// raised barricade, ladders, a catapult mid-throw, a landing circle and the siege train, and writes a
// screenshot there. WW_SIEGE_WALL_LEVEL=n shows the wall's improvements up to level n; WW_SIEGE_VIEW=wall
// looks from behind the hero.
TEST(SiegeShowcase, TheWallAndItsSiege) {
    const char* path = std::getenv("WW_SIEGE_SHOWCASE");
    if (path == nullptr) GTEST_SKIP() << "set WW_SIEGE_SHOWCASE to a PNG path to draw the showcase";
    eng::LaunchOptions options;
    options.ScreenWidth = 540;
    options.ScreenHeight = 960;
    if (const char* screen = std::getenv("WW_SIEGE_SCREEN")) {
        const std::string text(screen);
        const std::size_t x = text.find('x');
        if (x != std::string::npos) {
            options.ScreenWidth = std::atoi(text.substr(0, x).c_str());
            options.ScreenHeight = std::atoi(text.substr(x + 1).c_str());
        }
    }
    options.Screenshots.push_back({2.6, path});
    eng::Application app(options);
    eng::RenderSystem::Install(app);
    eng::UiSystem::Install(app);
    eng::Container container;
    eng::SceneManager::RegisterScene(0, "Boot", [&container](eng::Scene&) { Compose(container); });
    EXPECT_EQ(app.Run(), 0);
}
