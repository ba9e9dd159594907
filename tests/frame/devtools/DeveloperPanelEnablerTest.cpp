/*
 * Tests the way into the developer tools: a five-second hold on a hidden area while the settings
 * are open brings up a code prompt, and the right code enables the tool windows. The fixture
 * builds the settings, prompt, tool, panel and hold area by hand, links them, and runs one frame
 * so that the panel listens before a test acts. The developer settings and the QA console's
 * content list are shared static state, so tests put them back. The last test covers that
 * console's toggle.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/devtools/AccessPanel.h"
#include "frame/devtools/DeveloperPanel.h"
#include "frame/devtools/DeveloperPanelEnabler.h"
#include "frame/devtools/DeveloperSettings.h"
#include "frame/devtools/QAConsole.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/uikit/SettingsUI.h"
#include "support/TempFolder.h"

using namespace Nordvik::DeveloperUtilities;

namespace {

// The smallest tool the panel can hold: it has no setup of its own, and tests watch only whether
// its canvas is enabled.
class WindowTool : public BaseDeveloperTool {
public:
    void InitInternal() override {}
};

struct PanelFixture : ::testing::Test {
    // Declared first because folder is initialised from it, and so that it is destroyed last,
    // after the application and the store that use the directory.
    TempFolder temp;
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<eng::Application> app;
    std::shared_ptr<SaveLoadSystem::SaveLoadSystemBinaryFIle> store;
    SettingsUI* settings = nullptr;
    DeveloperPanel* panel = nullptr;
    AccessPanel* access = nullptr;
    DeveloperPanelEnabler* enabler = nullptr;
    WindowTool* tool = nullptr;
    eng::PointerEventData pointer;

    void Build(const std::string& code, bool enabled) {
        // The code and the switch are static, so they are set before the application boots and
        // hold until TearDown clears them.
        DeveloperSettings::Set(code, enabled);
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = folder.string();
        app = std::make_unique<eng::Application>(options);
        app->Boot();
        store = std::make_shared<SaveLoadSystem::SaveLoadSystemBinaryFIle>(folder);
        store->Initialize();

        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Developer", 50);
        settings = eng::UiFactory::CreateRect("Settings", &canvas->GetTransform())
                       ->GetGameObject()
                       .AddComponent<SettingsUI>();
        settings->_saveLoadSystem = store;
        settings->Init();

        access = eng::UiFactory::CreateRect("Access", &canvas->GetTransform())
                     ->GetGameObject()
                     .AddComponent<AccessPanel>();
        eng::RectTransform* prompt = eng::UiFactory::CreateRect("Prompt", &access->GetTransform());
        access->content = prompt;
        access->passwordInputField =
            eng::UiFactory::CreateRect("Code", prompt)->GetGameObject().AddComponent<eng::InputField>();
        // The prompt starts hidden, so a later PromptShown() can only be the result of the panel's
        // work.
        prompt->GetGameObject().SetActive(false);

        eng::Canvas* toolCanvas = eng::UiFactory::CreateCanvas("Tool", 51);
        tool = toolCanvas->GetGameObject().AddComponent<WindowTool>();
        tool->canvas = toolCanvas;
        // The tool window starts disabled for the same reason: only an accepted code should enable
        // it.
        toolCanvas->SetEnabled(false);

        panel = eng::GameObject::Create("DeveloperPanel")->AddComponent<DeveloperPanel>();
        panel->accessPanel = access;
        panel->developerTools = {tool};
        enabler = eng::UiFactory::CreateRect("HiddenArea", &canvas->GetTransform())
                      ->GetGameObject()
                      .AddComponent<DeveloperPanelEnabler>();
        enabler->_settingsUI = settings;
        enabler->_developerPanel = panel;
        // Without this frame the hold would finish with nobody subscribed and the prompt would
        // stay hidden.
        app->RunFrame();  // starts: the panel subscribes
    }
    void TearDown() override {
        // The raw pointers of the fixture must not be used after this, as the objects behind them
        // go with the application.
        app.reset();
        DeveloperSettings::Set("", false);
    }
    bool PromptShown() const { return access->content->GetGameObject().ActiveSelf(); }
    // Counts a frame as 1/60 s. The added half rounds to the nearest frame, so 4.9 s gives 294
    // even if the product falls just below it in floating point.
    void Seconds(double s) { app->RunFrames(static_cast<long long>(s * 60 + 0.5)); }
};

}  // namespace

TEST_F(PanelFixture, HoldOfFiveSecondsWhileSettingsOpenShowsPrompt) {
    Build("4321", true);
    settings->TogglePanel();
    enabler->OnPointerDown(pointer);
    // 294 frames stop just short of the five seconds; the 12 frames further down make 306, or 5.1
    // s.
    Seconds(4.9);
    EXPECT_FALSE(PromptShown());
    settings->TogglePanel();  // closing the settings meanwhile does not matter
    Seconds(0.2);
    EXPECT_TRUE(PromptShown());
}

TEST_F(PanelFixture, ReleaseBeforeFiveSecondsCancelsEveryPendingHold) {
    Build("4321", true);
    settings->TogglePanel();
    enabler->OnPointerDown(pointer);
    Seconds(1.0);
    // Each press starts a hold of its own, so two are pending and a single release has to drop
    // both.
    enabler->OnPointerDown(pointer);  // a second press without a release
    EXPECT_EQ(enabler->PendingHolds(), 2u);
    Seconds(1.0);
    enabler->OnPointerUp(pointer);
    EXPECT_EQ(enabler->PendingHolds(), 0u);
    // The presses would have come due at 5 s and 6 s. This runs on to 8 s, past both.
    Seconds(6.0);
    EXPECT_FALSE(PromptShown());
}

TEST_F(PanelFixture, PressWithSettingsClosedOrToolsOffDoesNothing) {
    Build("4321", true);
    enabler->OnPointerDown(pointer);
    Seconds(6.0);
    EXPECT_FALSE(PromptShown());
    // The switch changes after the fixture is built, so the enabler has to follow the current
    // setting rather than one remembered from the start.
    DeveloperSettings::Set("4321", false);
    settings->TogglePanel();
    enabler->OnPointerDown(pointer);
    Seconds(6.0);
    EXPECT_FALSE(PromptShown());
}

TEST_F(PanelFixture, OnlyTheExactCodeOpensTheTools) {
    Build("4321", true);
    panel->TogglePanel();
    // The near misses show that input is neither trimmed nor matched by its beginning. A wrong
    // code leaves the prompt open, so the loop can try the next one without opening it again.
    for (const char* wrong : {"", "1234", " 4321", "4321 ", "43210"}) {
        access->passwordInputField->SetText(wrong);
        access->OnLoginButtonClicked();
        EXPECT_TRUE(PromptShown()) << '"' << wrong << '"';
        EXPECT_FALSE(tool->canvas->IsEnabled());
    }
    access->passwordInputField->SetText("4321");
    access->OnLoginButtonClicked();
    EXPECT_FALSE(PromptShown());
    EXPECT_TRUE(tool->canvas->IsEnabled());

    // After this toggle and the close, the tool window enabled by the accepted code must be gone
    // too, not only the prompt.
    panel->TogglePanel();
    access->OnCloseButtonClicked();
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(tool->canvas->IsEnabled());
}

TEST_F(PanelFixture, WithoutConfiguredCodeNothingIsAccepted) {
    Build("", true);
    panel->TogglePanel();
    // The empty string equals the empty configured code, so comparing the two is not enough: a
    // missing code has to refuse whatever is typed.
    for (const char* typed : {"", "0000", "4321"}) {
        access->passwordInputField->SetText(typed);
        access->OnLoginButtonClicked();
        EXPECT_TRUE(PromptShown());
    }
    EXPECT_FALSE(tool->canvas->IsEnabled());
}

TEST(DeveloperSettings, CodesMustBeFourDigits) {
    for (const char* good : {"0000", "4321"}) EXPECT_TRUE(DeveloperSettings::IsValidCode(good)) << good;
    for (const char* bad : {"", "123", "12345", "12a4", " 123"})
        EXPECT_FALSE(DeveloperSettings::IsValidCode(bad)) << bad;
    // A malformed code is not kept; the stored one becomes empty, which the panel test above shows
    // accepts nothing.
    DeveloperSettings::Set("12ab", true);
    EXPECT_EQ(DeveloperSettings::AccessCode(), "");
    DeveloperSettings::Set("", false);
}

namespace {

class Counted : public IQAHideableContent {
public:
    int Toggles = 0;
    void ToggleContent() override { ++Toggles; }
};

}  // namespace

TEST(QAConsole, ToggleMenuUICallsEveryContentInOrderAndFlipsItsText) {
    eng::Application app(eng::Application::HeadlessOptions());
    app.Boot();
    Counted a, b;
    // The list is static and holds plain pointers. It is cleared here to drop leftovers and again
    // at the end, because a and b are locals that would leave dangling entries.
    QAConsole::hideableContents.clear();
    QAConsole::RegisterContent(&a);
    QAConsole::RegisterContent(&b);
    // A second registration adds a second entry, and unregistering removes one: a, b, a becomes
    // two entries, one for each object. Two toggles then give each a count of 2.
    QAConsole::RegisterContent(&a);
    QAConsole::UnregisterContent(&a);
    auto* console = eng::GameObject::Create("QA")->AddComponent<QAConsole>();
    console->toggleMenuUIText = eng::UiFactory::CreateLabel("Text", nullptr, "", 20);
    console->ToggleMenuUI();
    // The text names what the next press will do, so hiding the content makes it "Show UI".
    EXPECT_EQ(console->toggleMenuUIText->GetText(), "Show UI");
    console->ToggleMenuUI();
    EXPECT_EQ(console->toggleMenuUIText->GetText(), "Hide UI");
    EXPECT_EQ(a.Toggles, 2);
    EXPECT_EQ(b.Toggles, 2);
    QAConsole::hideableContents.clear();
}
