/*
 * Builds the win, lose, level, coins and settings screens in code and later gives them their
 * controllers. BuildMenuScreens puts them under one safe-area panel on a single canvas and returns
 * raw pointers in MenuScreens, while local helpers make the shared button and end-screen layouts.
 * Inject takes that same struct once the container can resolve the services. Building must come
 * first, and Inject skips screens whose pointer is null.
 */
#include "frame/uikit/UiKitBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/devtools/DeveloperSettings.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/uikit/CoinsUI.h"
#include "frame/uikit/GraphicAlphaFollower.h"
#include "frame/uikit/LevelUI.h"
#include "frame/uikit/LoseUI.h"
#include "frame/uikit/SafeAreaLayout.h"
#include "frame/uikit/SettingsUI.h"
#include "frame/uikit/WinUI.h"

namespace {

using eng::UiFactory;

const glm::vec4 PANEL{0.12f, 0.14f, 0.22f, 1.0f};
const glm::vec4 ACCENT{0.98f, 0.75f, 0.2f, 1.0f};

// Builds an image that carries the Button component and serves as its TargetGraphic, with the
// label as a child. SettingsUI relies on this layout when it looks up the Image on a button's own
// object to fade it. Empty text creates no label, which lets the settings switches place their
// own.
eng::Button* MakeButton(const std::string& name, eng::Transform* parent, const std::string& text,
                        glm::vec2 size, glm::vec4 color = ACCENT) {
    eng::Image* image = UiFactory::CreateImage(name, parent, "RoundedRect", color, size);
    auto* button = image->GetGameObject().AddComponent<eng::Button>();
    button->TargetGraphic = image;
    if (!text.empty())
        UiFactory::CreateLabel(name + "Text", &image->GetTransform(), text, 44, {0.1f, 0.1f, 0.1f, 1.0f},
                               size);
    return button;
}

// A full-screen end screen: a dimmed panel with a title and one button.
template <typename TScreen>
TScreen* MakeEndScreen(eng::Transform* canvas, const std::string& name, const std::string& title,
                       const std::string& buttonText, eng::Button*& button) {
    // The screen component goes on this root while `content` names a child, so the visible part
    // can be switched without touching the object that runs the screen.
    eng::RectTransform* root = UiFactory::CreateStretched(name, canvas);
    root->GetGameObject().AddComponent<eng::CanvasGroup>();
    eng::RectTransform* content = UiFactory::CreateStretched(name + "Content", root);
    UiFactory::CreateImage("Shade", content, "", {0, 0, 0, 0.6f}, {1080, 1920})
        ->GetRectTransform()
        .SetAnchors({0, 0}, {1, 1});
    // With centred anchors, the 700-high panel spans -350 to 350, the title 100 to 260 and the
    // button -250 to -110.
    eng::Image* panel = UiFactory::CreateImage("Panel", content, "RoundedRect", PANEL, {800, 700});
    UiFactory::CreateLabel("Title", &panel->GetTransform(), title, 80, glm::vec4(1), {700, 160})
        ->GetRectTransform()
        .SetAnchoredPosition({0, 180});
    button = MakeButton(name + "Button", &panel->GetTransform(), buttonText, {420, 140});
    dynamic_cast<eng::RectTransform&>(button->GetTransform()).SetAnchoredPosition({0, -180});
    auto* screen = root->GetGameObject().AddComponent<TScreen>();
    screen->hideOnInit = true;
    screen->content = &content->GetGameObject();
    // Only the panel is registered in `panels`; the shade behind it is left out.
    UIElementAppearData appear;
    appear.elementTransform = &panel->GetTransform();
    screen->panels.push_back(appear);
    return screen;
}

}  // namespace

UiKitBuilder::MenuScreens UiKitBuilder::BuildMenuScreens(eng::Transform& parent) {
    MenuScreens screens;
    eng::Canvas* canvas = UiFactory::CreateCanvas("MenuUICanvas", 400, &parent);
    // Every screen's panels sit inside the safe area.
    eng::Transform* root = SafeAreaLayout::CreatePanel("SafeArea", &canvas->GetTransform());

    // A raw local is needed because the helper's pointer reference cannot bind to WinUI's Ref
    // field.
    eng::Button* continueButton = nullptr;
    screens.Win = MakeEndScreen<WinUI>(root, "WinUI", "Level complete", "Continue", continueButton);
    screens.Win->continueButton = continueButton;
    eng::Button* restartButton = nullptr;
    screens.Lose = MakeEndScreen<LoseUI>(root, "LoseUI", "Level failed", "Restart", restartButton);
    screens.Lose->restartButton = restartButton;

    // The template's level label and coin counter start hidden: the game's own screens show these.
    eng::RectTransform* levelRoot = UiFactory::CreateRect("LevelUI", root, {600, 120});
    // Anchored at the top centre, 60 units down.
    UiFactory::Place(*levelRoot, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {600, 120});
    eng::RectTransform* levelContent = UiFactory::CreateStretched("LevelContent", levelRoot);
    screens.Level = levelRoot->GetGameObject().AddComponent<LevelUI>();
    screens.Level->hideOnInit = true;
    screens.Level->content = &levelContent->GetGameObject();
    screens.Level->levelText =
        UiFactory::CreateLabel("LevelText", levelContent, "Level 1", 56, glm::vec4(1), {400, 120});
    screens.Level->restartButton = MakeButton("LevelRestart", levelContent, "R", {110, 110});
    dynamic_cast<eng::RectTransform&>(screens.Level->restartButton->GetTransform())
        .SetAnchoredPosition({250, 0});

    eng::RectTransform* coinsRoot = UiFactory::CreateRect("CoinsUI", root, {300, 110});
    UiFactory::Place(*coinsRoot, {0, 1}, {0, 1}, {0, 1}, {40, -60}, {300, 110});
    eng::RectTransform* coinsContent = UiFactory::CreateStretched("CoinsContent", coinsRoot);
    screens.Coins = coinsRoot->GetGameObject().AddComponent<CoinsUI>();
    screens.Coins->hideOnInit = true;
    screens.Coins->content = &coinsContent->GetGameObject();
    // With centred anchors, the icon covers -130 to -50 and the label -40 to 140, inside a root
    // spanning -150 to 150.
    UiFactory::CreateImage("CoinIcon", coinsContent, "Circle", ACCENT, {80, 80})
        ->GetRectTransform()
        .SetAnchoredPosition({-90, 0});
    screens.Coins->coinsText =
        UiFactory::CreateLabel("CoinsText", coinsContent, "0", 52, glm::vec4(1), {180, 110});
    screens.Coins->coinsText->GetRectTransform().SetAnchoredPosition({50, 0});

    // The settings screen: its entrance button, and switches that fade in over a backdrop.
    eng::RectTransform* settingsRoot = UiFactory::CreateStretched("SettingsUI", root);
    screens.Settings = settingsRoot->GetGameObject().AddComponent<SettingsUI>();
    SettingsUI& settings = *screens.Settings;
    // Starts at alpha 0 to match the closed state; SettingsUI::SetAlphas raises it when the screen
    // opens.
    settings.background = UiFactory::CreateImage("SettingsBackground", settingsRoot, "",
                                                 {0.05f, 0.07f, 0.14f, 0.0f}, {1080, 1920});
    // Anchors at opposite corners with a zero size delta make the backdrop follow its parent's
    // size in place of 1080 by 1920.
    settings.background->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    settings.background->GetRectTransform().SetSizeDelta({0, 0});
    // The backdrop stays active while the screen is closed, merely transparent, so it must not
    // catch input meant for what lies beneath.
    settings.background->RaycastTarget = false;
    // The screen's fade reaches only its own graphics: the title follows the backdrop's alpha so
    // that a closed screen draws nothing.
    eng::Label* title = UiFactory::CreateLabel("SettingsTitle", &settings.background->GetTransform(),
                                               "Settings", 90, glm::vec4(1), {800, 160});
    title->GetRectTransform().SetAnchoredPosition({0, 420});
    auto* titleFade = title->GetGameObject().AddComponent<GraphicAlphaFollower>();
    titleFade->source = settings.background.Get();
    // Applied once now so the title takes the backdrop's 0 alpha at build time instead of keeping
    // its opaque white until the follower next runs.
    titleFade->Follow();
    // Makes one switch and stores its icon through `icon`, which is bound to the settings field
    // that SetAlphas fades. The button image and icon start at alpha 0 for the same reason as the
    // backdrop.
    auto makeSwitch = [&](const std::string& name, const std::string& text, float y,
                          eng::Ref<eng::Image>& icon) {
        eng::Button* button = MakeButton(name, settingsRoot, "", {560, 200}, {0.22f, 0.26f, 0.4f, 0.0f});
        dynamic_cast<eng::RectTransform&>(button->GetTransform()).SetAnchoredPosition({0, y});
        icon = UiFactory::CreateImage(name + "Icon", &button->GetTransform(), "Circle",
                                      {0.35f, 0.85f, 0.45f, 0.0f}, {120, 120});
        icon->GetRectTransform().SetAnchoredPosition({-180, 0});
        UiFactory::CreateLabel(name + "Text", &button->GetTransform(), text, 56, glm::vec4(1), {340, 120})
            ->GetRectTransform()
            .SetAnchoredPosition({70, 0});
        // The label is opaque and SetAlphas does not reach it, so inactivity is what hides the
        // text. SettingsUI::OpenClose activates a shown button before fading in and deactivates it
        // after fading out.
        button->GetGameObject().SetActive(false);
        return button;
    };
    // With centred anchors and a height of 200, the switches span 20 to 220 and -240 to -40, a gap
    // of 60 units.
    settings.soundButton = makeSwitch("SoundButton", "Sound", 120, settings.sound);
    settings.vibrationButton = makeSwitch("VibrationButton", "Vibration", -140, settings.vibration);
    // Both switches share these sprite names, so on and off differ by shape.
    settings.soundOn = settings.vibrationOn = "Circle";
    settings.soundOff = settings.vibrationOff = "Ring";
    // Below the screens' top rows, at the right: clear of the level's gear and counters, of the menu's top
    // bar, title, area name and arrows, of the pop-ups' titles and close buttons, and of the developer
    // panel (left). In the safe area, as those are.
    eng::RectTransform* entranceArea = SafeAreaLayout::CreatePanel("SettingsEntranceArea", settingsRoot);
    settings.settingsButton = MakeButton("SettingsButton", entranceArea, "Settings", {220, 52});
    UiFactory::Place(dynamic_cast<eng::RectTransform&>(settings.settingsButton->GetTransform()), {1, 1},
                     {1, 1}, {1, 1}, {-24, -424}, {220, 52});
    // The template settings button is a developer entrance in this game: hidden unless the tools are on.
    settings.settingsButton->GetGameObject().SetActive(DeveloperSettings::ToolsEnabled());
    return screens;
}

// Passes services to finished screens. Win, Lose and Level share the progress controller resolved
// here, and Coins takes the resources controller. Both are resolved before any null check, so the
// container must be built by then.
void UiKitBuilder::Inject(const MenuScreens& screens, eng::Container& container) {
    auto progress = container.Resolve<GameProgressController>();
    auto resources = container.Resolve<GameResourcesController>();
    if (screens.Win) screens.Win->_progressController = progress;
    if (screens.Lose) screens.Lose->_progressController = progress;
    // The scene loader must be assigned before the OnEnable call below, which subscribes to it.
    if (screens.Level) {
        screens.Level->_progressController = progress;
        screens.Level->_sceneLoader = container.Resolve<SceneLoader>();
        // Enabled before injection: subscribe to the loader now.
        screens.Level->OnEnable();
    }
    if (screens.Coins) screens.Coins->_resourcesController = resources;
    if (screens.Settings)
        screens.Settings->_saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}
