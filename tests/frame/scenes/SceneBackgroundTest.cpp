#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "frame/scenes/SceneBackground.h"
#include "frame/uikit/SafeArea.h"
#include "support/Sanitizers.h"
#include "support/TempFolder.h"

namespace {

// The topmost pixel row (from the top) of the main menu's title, drawn at 720 x 1280 with the
// given safe-area insets through the real GLES path; none when nothing could be drawn.
std::optional<int> TitleTopRow(const std::optional<std::string>& insets, std::string& skip) {
    TempFolder temp;
    eng::LaunchOptions options;
    options.FixedDt = 1.0 / 60.0;
    options.DataDir = temp.Path().string();
    options.ScreenWidth = 720;
    options.ScreenHeight = 1280;
    options.SafeArea = insets;
    eng::Application app(options);
    eng::SceneManager::RegisterScene(0, "Menu", [](eng::Scene&) { SceneBackground::BuildMainMenu(); });
    eng::RenderSystem& render = eng::RenderSystem::Install(app);
    if (!render.GetWindow()) {
        skip = "no window under the offscreen driver";
        return std::nullopt;
    }
    eng::UiSystem::Install(app);
    app.AddStartupHook(eng::StartupStage::BeforeFirstSceneLoad, [] { SafeArea::Refresh(); });
    app.RunFrames(3);
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    if (!render.Backend().ReadPixels(pixels, width, height)) {
        skip = "no read-back";
        return std::nullopt;
    }
    eng::RenderSystem::Uninstall();
    // The title's cream letters: red and green high, blue well below them.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            if (p[0] > 230 && p[1] > 200 && p[2] < 200 && p[2] > 120) return y;
        }
    }
    return -1;
}

}  // namespace

TEST(SceneBackground, TheMainMenuTitleSitsInsideTheSafeAreaInsets) {
#if WW_ADDRESS_SANITIZER
    GTEST_SKIP() << "the GL driver's own allocations are not ours to track";
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string skip;
    const std::optional<int> plain = TitleTopRow(std::nullopt, skip);
    if (!plain) GTEST_SKIP() << skip;
    ASSERT_GE(*plain, 0) << "the title is drawn";
    struct Case {
        const char* insets;
        int top;
    };
    for (const Case& c : {Case{"0,60,0,40", 60}, Case{"0,200,0,150", 200}}) {
        const std::optional<int> inset = TitleTopRow(std::string(c.insets), skip);
        ASSERT_TRUE(inset) << skip;
        // Anchored to the top of the safe area, the title moves down by the top inset.
        EXPECT_NEAR(*inset - *plain, c.top, 2) << c.insets;
    }
}
