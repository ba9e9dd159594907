/*
 * Draws a still picture of the five heroes standing on a wall while they shoot, and is skipped
 * unless an environment variable names the output file. The options, with size and screenshot
 * time, are settled before the application is made, and the render and UI systems are installed
 * before it runs. The registered scene callback then builds camera, light, wall and heroes and
 * schedules a shot for each hero. The shots are timed against the screenshot, so the delay and the
 * capture time must be changed together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "combat/hero/IAnimatedHero.h"
#include "combat/hero/PlayerAnimationsHandler.h"
#include "combat/hero/models/HeroAnimatorContract.h"
#include "combat/hero/models/HeroModels.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace {

// Supplies only the weapon kind. The shot callback is left empty because the picture needs the
// pose and no projectile.
class ShowcaseHero : public IAnimatedHero {
public:
    explicit ShowcaseHero(WeaponType kind) : Kind(kind) {}
    WeaponType CurrentWeaponType() const override { return Kind; }
    void LaunchShootAction() override {}
    WeaponType Kind;
};

}  // namespace

// A developer composition, not a check: with WW_HERO_SHOWCASE set to a PNG path it opens a 540x960 window
// (SDL's offscreen driver works), puts the five heroes on the wall and writes a screenshot mid-shot.
TEST(HeroShowcase, TheFiveHeroesOnTheWallInMidShot) {
    const char* path = std::getenv("WW_HERO_SHOWCASE");
    if (path == nullptr) GTEST_SKIP() << "set WW_HERO_SHOWCASE to a PNG path to draw the showcase";
    eng::LaunchOptions options;
    options.ScreenWidth = 540;
    options.ScreenHeight = 960;
    // WW_SHOWCASE_SIZE=1080x1920 draws it at another phone size.
    int width = 0;
    int height = 0;
    // A size is taken only when both numbers parse and are positive; a text such as 1080 alone
    // yields one number, and the 540x960 set above stays.
    if (const char* size = std::getenv("WW_SHOWCASE_SIZE");
        size != nullptr && std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
        options.ScreenWidth = width;
        options.ScreenHeight = height;
    }
    // The capture comes 1.0 s into the run, and the shots are launched at 0.78 s, which puts it
    // about 0.2 s into the shot animation.
    options.Screenshots.push_back({1.0, path});
    eng::Application app(options);
    eng::RenderSystem::Install(app);
    eng::UiSystem::Install(app);
    // The handlers get plain pointers to these heroes. The static vector keeps the heroes alive
    // until after the application is destroyed at the end of the body, and because it holds
    // unique_ptrs, its growth moves the pointers but not the heroes. Clearing it drops what an
    // earlier run in the same process left.
    static std::vector<std::unique_ptr<ShowcaseHero>> heroes;
    heroes.clear();
    eng::SceneManager::RegisterScene(0, "Boot", [](eng::Scene&) {
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 7.0f, -11.5f});
        cameraObject->GetTransform().LookAt({0, 3.2f, 0.5f});
        cameraObject->AddComponent<eng::Camera>()->BackgroundColor = {0.45f, 0.65f, 0.85f, 1};
        eng::GameObject* sun = eng::GameObject::Create("Sun");
        sun->GetTransform().SetEulerAngles({50, -30, 0});
        sun->AddComponent<eng::Light>();
        eng::GameObject* ground = eng::GameObject::Create("Ground");
        ground->GetTransform().SetLocalScale({30, 1, 30});
        eng::MeshRenderer::AddPrimitive(*ground, eng::PrimitiveType::Plane, {0.35f, 0.55f, 0.25f, 1});
        eng::GameObject* wall = eng::GameObject::Create("Wall");
        wall->GetTransform().SetPosition({0, 1.25f, 0.5f});
        wall->GetTransform().SetLocalScale({12, 2.5f, 1.4f});
        eng::MeshRenderer::AddPrimitive(*wall, eng::PrimitiveType::Box, {0.62f, 0.6f, 0.56f, 1});
        // Eleven merlons stand 1.1 apart from -5.5 to 5.5; at 0.55 wide, each gap is as wide as a
        // merlon. Their centre of 2.75 less half their height of 0.5 gives 2.5, the top of the
        // wall (1.25 + 2.5 / 2).
        for (int merlon = -5; merlon <= 5; ++merlon) {
            eng::GameObject* m = eng::GameObject::Create("Merlon");
            m->GetTransform().SetPosition({merlon * 1.1f, 2.75f, 1.05f});
            m->GetTransform().SetLocalScale({0.55f, 0.5f, 0.3f});
            eng::MeshRenderer::AddPrimitive(*m, eng::PrimitiveType::Box, {0.55f, 0.53f, 0.5f, 1});
        }
        const HeroType kinds[] = {HeroType::Archer, HeroType::Ninja, HeroType::Cowboy, HeroType::Wizard,
                                  HeroType::Amazon};
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* root = eng::GameObject::Create("Hero");
            // The heroes stand on the wall's top at 2.5, spread evenly about the middle: x runs
            // from -3 to -3 + 4 x 1.5 = 3, under the centred camera.
            root->GetTransform().SetPosition({-3.0f + i * 1.5f, 2.5f, 0.3f});
            root->GetTransform().SetEulerAngles({0, 150, 0});  // turned toward the field, three-quarter view
            eng::GameObject* model = HeroModels::BuilderFor(kinds[i])(&root->GetTransform());
            heroes.push_back(std::make_unique<ShowcaseHero>(HeroModels::WeaponOf(kinds[i])));
            auto* handler = model->AddComponent<PlayerAnimationsHandler>();
            handler->_playerAnimator = model->GetComponent<eng::Animator>();
            handler->_fakeArrow = model->GetTransform().Find("Body/ArmR/Hand/FakeArrow");
            for (WeaponType w : {WeaponType::Bow, WeaponType::Gun, WeaponType::Staff, WeaponType::General})
                handler->weaponAnimations.push_back(HeroAnimatorContract::ClipsFor(w));
            handler->Initialize(heroes.back().get());
            // The delayed call outlives this callback, so it holds a Ref that can be tested when
            // the time comes, not a bare pointer to a component that may be gone by then.
            eng::Ref<PlayerAnimationsHandler> ref(handler);
            // The draw is at its height 0.2 s into the shot: the screenshot comes then.
            eng::Tweens::DelayedCall(0.78f, [ref] {
                if (ref) ref->LaunchShotAnimation();
            });
        }
    });
    EXPECT_EQ(app.Run(), 0);
}
