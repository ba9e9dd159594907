/*
 * Checks that the developer settings button overlaps no button or text in the level, the developer
 * panel, the wheel pop-up or the main menu. The fixture turns the tools on through an environment
 * variable, boots a headless game on a temporary data folder and runs frames until the wanted
 * scene has settled. Covered() then compares the button's box on screen with those of the shown
 * controls and returns one readable line per overlap, so an empty list means success. The variable
 * has to be set and the settings reloaded before the game boots.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/devtools/DeveloperSettings.h"
#include "frame/devtools/PauseWidget_TEST.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/uikit/SettingsUI.h"
#include "frame/widgets/BasicButton.h"
#include "level/wheel/FortuneWheelPopUp.h"
#include "support/TempFolder.h"

namespace {

// With the developer tools on, the app-wide settings entrance shows on every screen: it must cover no
// button or text a player uses there.
class DeveloperEntrance : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("WW_DEV_TOOLS", "1", 1);
        DeveloperSettings::Reload();
    }
    // Runs before the fixture's members are destroyed, so the application still exists here.
    // Unsetting the variable and reloading keeps the tools from staying on for later tests in the
    // same process.
    void TearDown() override {
        unsetenv("WW_DEV_TOOLS");
        DeveloperSettings::Reload();
    }

    void Boot(bool firstLaunch) {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = data.Path().string();
        app = std::make_unique<eng::Application>(options);
        GameMain::Register(*app);
        // A new data folder means a first launch, which would go on into the level. The hook
        // clears the flag during boot, once the save helper exists, and has to be added before
        // Boot() runs the stages.
        if (!firstLaunch)
            app->AddStartupHook(eng::StartupStage::AfterFirstSceneLoad, [] {
                if (GameSaveDataHelper::Instance)
                    GameSaveDataHelper::Instance->FtueDataController()
                        .FtueProgressionSaveData()
                        ->IsFirstLaunch = false;
            });
        app->Boot();
    }

    // Runs until scene `index` is active, then `settle` frames more.
    void RunInto(int index, int settle) {
        for (int frame = 0; frame < 900 && eng::SceneManager::GetActiveScene().GetBuildIndex() != index;
             ++frame)
            app->RunFrame();
        // A fatal failure ends this helper and not the calling test, and the settling frames are
        // then skipped.
        ASSERT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), index);
        app->RunFrames(settle);
    }

    struct Box {
        glm::vec2 Low, High;
    };
    // Grows the box from the first corner over the others, so Low and High come out right whatever
    // the corner order or rotation. The depth coordinate is dropped.
    static Box BoxOf(const eng::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        Box box{glm::vec2(corners[0]), glm::vec2(corners[0])};
        for (const glm::vec3& corner : corners) {
            box.Low = glm::min(box.Low, glm::vec2(corner));
            box.High = glm::max(box.High, glm::vec2(corner));
        }
        return box;
    }
    static std::string Text(const Box& box) {
        return "(" + std::to_string(static_cast<int>(box.Low.x)) + "," +
               std::to_string(static_cast<int>(box.Low.y)) + ")-(" +
               std::to_string(static_cast<int>(box.High.x)) + "," +
               std::to_string(static_cast<int>(box.High.y)) + ")";
    }
    // Walks up the parents, starting with the transform itself, so `root` counts as under itself.
    static bool Under(const eng::Transform* transform, const eng::Transform& root) {
        for (; transform; transform = transform->GetParent())
            if (transform == &root) return true;
        return false;
    }
    // Boxes are comparable when both are in screen pixels, so a component without a canvas, or on
    // one drawn another way, is left out.
    static bool OnScreenCanvas(const eng::Component& component) {
        const eng::Canvas* canvas = component.GetGameObject().GetComponentInParent<eng::Canvas>();
        return canvas && canvas->RenderMode == eng::CanvasRenderMode::ScreenSpaceOverlay;
    }

    static const eng::RectTransform& Entrance() {
        SettingsUI* settings = eng::SceneManager::FindObjectOfType<SettingsUI>(true);
        EXPECT_NE(settings, nullptr);
        EXPECT_TRUE(settings->settingsButton->GetGameObject().ActiveInHierarchy());
        return dynamic_cast<const eng::RectTransform&>(settings->settingsButton->GetTransform());
    }

    // The shown buttons and texts on screen canvases that the entrance overlaps (full-screen shades and
    // backdrops, half the screen or more, are no one's target).
    static std::vector<std::string> Covered() {
        // Brings the layout up to date before any corners are read.
        eng::Canvas::ForceUpdateCanvases();
        const eng::RectTransform& entrance = Entrance();
        const Box box = BoxOf(entrance);
        std::vector<std::string> covered;
        const auto check = [&](const eng::Component& component) {
            if (!component.GetGameObject().ActiveInHierarchy() || !OnScreenCanvas(component)) return;
            // The entrance's own button and label would otherwise be reported as covered by
            // itself.
            if (Under(&component.GetTransform(), entrance)) return;
            const auto* rect = dynamic_cast<const eng::RectTransform*>(&component.GetTransform());
            if (!rect) return;
            const Box other = BoxOf(*rect);
            const glm::vec2 size = other.High - other.Low;
            const glm::vec2 entranceSize = box.High - box.Low;
            // The limit is relative to the entrance: twenty times its area. With an entrance of
            // 100 x 100 the limit is 200000, so a control of 500 x 400 is skipped and one of 400 x
            // 400 is checked.
            if (size.x * size.y >= entranceSize.x * entranceSize.y * 20.0f) return;
            // Two boxes overlap when they do so on both axes. The comparisons are strict, so boxes
            // that merely touch do not count: with the entrance at x 0 to 100 and a button at 100
            // to 200, 100 < 100 is false.
            if (box.Low.x < other.High.x && other.Low.x < box.High.x && box.Low.y < other.High.y &&
                other.Low.y < box.High.y)
                covered.push_back(component.GetGameObject().GetName() + " " + Text(other) + " under " +
                                  Text(box));
        };
        for (const eng::Button* button : eng::SceneManager::FindObjectsOfType<eng::Button>()) check(*button);
        // An empty or fully transparent label shows nothing that could be covered.
        for (const eng::Label* label : eng::SceneManager::FindObjectsOfType<eng::Label>())
            if (!label->GetText().empty() && label->GetColor().a > 0.0f) check(*label);
        return covered;
    }

    // Declared before the application, so it is destroyed after it and the data folder outlives
    // the game that uses it.
    TempFolder data;
    std::unique_ptr<eng::Application> app;
};

}  // namespace

// The first launch goes straight into the first level: its HUD (the settings gear, the waves, experience,
// health and coins), then the open developer panel, then the wheel pop-up it opens.
TEST_F(DeveloperEntrance, CoversNothingOfTheLevelItsDeveloperPanelOrTheWheel) {
    Boot(true);
    // The 240 extra frames let the screen settle after the scene change before positions are
    // compared.
    RunInto(2, 240);
    EXPECT_EQ(Covered(), std::vector<std::string>{}) << "the level's HUD";

    auto* panel = eng::SceneManager::FindObjectOfType<PauseWidget_TEST>(true);
    ASSERT_NE(panel, nullptr);
    eng::Button* toggle = nullptr;
    for (eng::Button* button : eng::SceneManager::FindObjectsOfType<eng::Button>())
        if (button->GetGameObject().GetName() == "TestPanelToggle") toggle = button;
    ASSERT_NE(toggle, nullptr);
    // Invoking OnClick runs the handlers directly, without a pointer or a hit test, so this works
    // wherever the button lies.
    toggle->OnClick.Invoke();
    app->RunFrames(30);
    // Shows that the panel really opened; otherwise the next check would just look at the HUD
    // again.
    ASSERT_TRUE(panel->_forceWheel->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Covered(), std::vector<std::string>{}) << "the developer panel";

    panel->_forceWheel->OnClick.Invoke();
    app->RunFrames(120);
    EXPECT_EQ(Covered(), std::vector<std::string>{}) << "the wheel pop-up";

    // Spun and claimed, so that its route is over before the game ends.
    auto* wheel = eng::SceneManager::FindObjectOfType<FortuneWheelPopUp>();
    ASSERT_NE(wheel, nullptr);
    wheel->_spinButton->ThisButton()->OnClick.Invoke();
    // The claim button shows up some time after the spin. The loop gives up after 900 frames, and
    // the assertion below tells the two ways out apart.
    for (int frame = 0; frame < 900 && !wheel->_claimButton->GetGameObject().ActiveInHierarchy(); ++frame)
        app->RunFrame();
    ASSERT_TRUE(wheel->_claimButton->GetGameObject().ActiveInHierarchy());
    wheel->_claimButton->ThisButton()->OnClick.Invoke();
    app->RunFrames(180);
}

// A returning player starts in the main menu: its top bar and the lobby.
TEST_F(DeveloperEntrance, CoversNothingOfTheMainMenu) {
    // With the first launch marked as done, the game stays in scene 1 instead of moving on into
    // the level.
    Boot(false);
    RunInto(1, 240);
    EXPECT_EQ(Covered(), std::vector<std::string>{});
}
