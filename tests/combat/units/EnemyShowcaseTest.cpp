/*
 * Builds a small scene of seven posed enemies and captures it as an image, and runs only when the
 * environment variable names an output path. A table gives each enemy its kind, place and hit. The
 * scene callback turns each row into a root object with a model, a health bar, visuals and a
 * TestEnemy, then queues two delayed hits on it. The application loop then drives the tweens, so
 * the hits land before the capture time. The exit code of the run is the one thing asserted.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "combat/units/models/EnemyModels.h"
#include "combat/units/models/UnitHealthBar.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "tests/combat/units/UnitTestWorld.h"

// A developer composition, not a check: with WW_UNITS_SHOWCASE set to a PNG path it opens a 540x960 window
// (SDL's offscreen driver works), lines up enemies of several kinds with their bars, hits them, and writes
// a screenshot there.
TEST(EnemyShowcase, EnemiesTakingHitsWithTheirBarsAndLabels) {
    const char* path = std::getenv("WW_UNITS_SHOWCASE");
    // GTEST_SKIP returns from the test body, so without the variable no window, application or
    // scene is created.
    if (path == nullptr) GTEST_SKIP() << "set WW_UNITS_SHOWCASE to a PNG path to draw the showcase";
    eng::LaunchOptions options;
    options.ScreenWidth = 540;
    options.ScreenHeight = 960;
    // The capture is set for 1.0, after the delayed hits at 0.5 and 0.8. Moving any of these three
    // times means checking the others.
    options.Screenshots.push_back({1.0, path});
    eng::Application app(options);
    eng::RenderSystem::Install(app);
    eng::UiSystem::Install(app);
    eng::SceneManager::RegisterScene(0, "Boot", [](eng::Scene&) {
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 6.5f, -9.0f});
        cameraObject->GetTransform().LookAt({0, 1.2f, 2.0f});
        cameraObject->AddComponent<eng::Camera>()->BackgroundColor = {0.45f, 0.65f, 0.85f, 1};
        eng::GameObject* sun = eng::GameObject::Create("Sun");
        sun->GetTransform().SetEulerAngles({50, -30, 0});
        sun->AddComponent<eng::Light>();
        eng::GameObject* ground = eng::GameObject::Create("Ground");
        ground->GetTransform().SetLocalScale({30, 1, 30});
        eng::MeshRenderer::AddPrimitive(*ground, eng::PrimitiveType::Plane, {0.35f, 0.55f, 0.25f, 1});

        struct Placed {
            EnemyType Kind;
            glm::vec3 Position;
            int Damage;
            bool Critical;
        };
        // The camera sits at z = -9 and looks towards positive z, so the four units at z = 0 form
        // the front row and the larger z values stand behind them.
        const Placed placed[] = {
            {EnemyType::SwordsMan, {-3.0f, 0, 0}, 12, false},
            {EnemyType::Archer, {-1.0f, 0, 0}, 30, true},
            {EnemyType::Robot_With_Shield, {1.0f, 0, 0}, 45, false},
            {EnemyType::Exploder, {3.0f, 0, 0}, 8, false},
            {EnemyType::Boss_Giant, {-2.0f, 0, 5}, 60, true},
            {EnemyType::LadderMan, {2.2f, 0, 4}, 20, false},
            {EnemyType::Boss_Wizzard, {0.2f, 0, 7}, 25, false},
        };
        for (const Placed& p : placed) {
            eng::GameObject* root = eng::GameObject::Create(ToString(p.Kind));
            root->GetTransform().SetPosition(p.Position);
            root->GetTransform().SetEulerAngles({0, 180, 0});
            eng::GameObject* model = EnemyModels::BuilderFor(p.Kind)(&root->GetTransform());
            auto* enemy = root->AddComponent<unit_test::TestEnemy>();
            // The bar height follows the model's vertical scale plus a fixed gap: scale 1 gives
            // 1.95, scale 2 gives 3.7.
            const float height = model->GetTransform().GetLocalScale().y * 1.75f + 0.2f;
            enemy->_healthBarHandler = UnitHealthBar::Build(root->GetTransform(), height);
            auto* visuals = root->AddComponent<VisualsHandler>();
            for (eng::MeshRenderer* r : model->GetComponentsInChildren<eng::MeshRenderer>())
                visuals->_meshRenderers.push_back(r);
            visuals->_modelTrans = &model->GetTransform();
            enemy->_visualsHandler = visuals;
            // Bar and visuals are assigned before Initialize, the same order UnitTestWorld::Spawn
            // uses. With 100 health the heaviest row, 60, takes 30 + 60 = 90, so the listed damage
            // does not use up anyone's health.
            enemy->Initialize(EnemyUnitStats{.MaxHealth = 100}, nullptr, nullptr);
            model->GetComponent<eng::Animator>()->SetBool(eng::Animator::StringToHash("isRunning"), true);
            // The delayed calls hold a Ref and test it first, because the enemy could be destroyed
            // before they fire.
            eng::Ref<unit_test::TestEnemy> ref(enemy);
            // The table is local to this callback and the tweens fire after it has returned, so
            // each lambda needs its own copy of the row.
            const Placed hit = p;
            // Two hits late enough that the labels are still up at the screenshot.
            eng::Tweens::DelayedCall(0.5f, [ref, hit] {
                // Integer division: the 45 row hits for 22 here. This first hit is never critical;
                // the row's flag applies to the second.
                if (ref) ref->AcceptDamage(hit.Damage / 2, true, false, false, WeaponType::Bow);
            });
            eng::Tweens::DelayedCall(0.8f, [ref, hit] {
                if (ref) ref->AcceptDamage(hit.Damage, true, hit.Critical, false, WeaponType::Bow);
            });
        }
    });
    EXPECT_EQ(app.Run(), 0);
}
