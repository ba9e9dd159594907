/*
 * Runs a whole application with a focused text field, takes a screenshot and checks that the file
 * exists and that the field neither lost focus nor reported the end of an edit. The two passes
 * differ in how the shot is asked for: by a call during the run or by a launch option.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/Sanitizers.h"
#include "support/TempFolder.h"

TEST(Screenshot, TakingOneLeavesAFocusedTextFieldEditing) {
#if WW_ADDRESS_SANITIZER
    GTEST_SKIP() << "the GL driver's own allocations are not ours to track";
#endif
    // The last argument, 0, keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Asked for while running, and from the command line (the run then ends after the shot).
    for (const bool fromCommandLine : {false, true}) {
        // A new folder each pass, so the first pass's file cannot satisfy the second's check.
        TempFolder temp;
        const auto path = temp.Path() / "shot.png";
        // Declared outside the application's scope: the listener writes to it by reference, and an
        // edit ended by the teardown is counted too.
        int ended = 0;
        bool focusedAfterShot = false;
        {
            eng::LaunchOptions options;
            options.FixedDt = 1.0 / 60.0;
            options.DataDir = temp.Path().string();
            options.ScreenWidth = 200;
            options.ScreenHeight = 200;
            // At 1/60 s a frame, 0.1 s is about six frames: after the two that settle the focus,
            // within the ten that follow.
            if (fromCommandLine) options.Screenshots.emplace_back(0.1, path.string());
            eng::Application app(options);
            eng::SceneManager::RegisterScene(0, "Boot", [](eng::Scene&) {});
            eng::RenderSystem& render = eng::RenderSystem::Install(app);
            if (!render.GetWindow()) GTEST_SKIP() << "no window under the offscreen driver";
            eng::UiSystem::Install(app);
            app.Boot();
            eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
            auto* field = eng::UiFactory::CreateRect("Field", &canvas->GetTransform())
                              ->GetGameObject()
                              .AddComponent<eng::InputField>();
            field->OnEndEdit.AddListener(
                eng::Delegate<const std::string&>([&](const std::string&) { ++ended; }));
            field->SetFocused(true);
            app.RunFrames(2);
            ASSERT_TRUE(field->IsFocused());
            if (!fromCommandLine) render.RequestScreenshot(0.0, path.string());
            app.RunFrames(10);
            // Copied now, because the field does not outlive the application's scope.
            focusedAfterShot = field->IsFocused();
            eng::RenderSystem::Uninstall();
        }
        EXPECT_TRUE(std::filesystem::exists(path)) << fromCommandLine;
        EXPECT_TRUE(focusedAfterShot) << fromCommandLine;
        EXPECT_EQ(ended, 0) << "no edit ends for a screenshot, nor for the run it ends " << fromCommandLine;
    }
}
