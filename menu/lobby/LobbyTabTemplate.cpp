/*
 * Builds the lobby page in code and wires its parts into MainMenuSceneContentWidget, AreaWidget
 * and LobbyTab. Header, progress panel and buttons are made once, while level rows and wave dots
 * are left to templates that run when AreaWidget is initialized. Control then passes from the area
 * to BuildLevelRow for each level, and from each row to BuildWaveDot for each wave. The LobbyTab
 * component sits on an outer object and the visible page is its child.
 */
#include "menu/lobby/LobbyTabTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUpKit.h"
#include "menu/MenuIcons.h"
#include "menu/lobby/AreaLevelWidget.h"
#include "menu/lobby/AreaWidget.h"
#include "menu/lobby/LevelWaveWidget.h"
#include "menu/lobby/LobbyTab.h"
#include "menu/lobby/MainMenuSceneContentWidget.h"

namespace {

using eng::UiFactory;

// Sizes of the dot grid. A row is 400 wide and leaves 340 for dots after the level number; five
// dots take 5 * 52 + 4 * 10 = 300, while six would need 362.
constexpr float DOT = 52.0f;
constexpr float DOT_GAP = 10.0f;
constexpr float ROW_HEIGHT = 64.0f;
constexpr float COLUMN_WIDTH = 420.0f;

// The templates receive a plain Transform, but the builders need a RectTransform. The cast is to a
// reference, so a parent of another kind throws std::bad_cast instead of giving null.
eng::RectTransform& AsRect(eng::Transform& transform) {
    return dynamic_cast<eng::RectTransform&>(transform);
}

BasicButton& ArrowButton(const char* name, eng::RectTransform& parent, const char* icon, float x) {
    BasicButton& button =
        PopUpKit::Button(name, parent, "", {130, 130}, {x, 0}, {0.08f, 0.09f, 0.15f, 0.85f});
    eng::Image* arrow =
        UiFactory::CreateImage("Arrow", &button.GetTransform(), icon, glm::vec4(1.0f), {80, 80});
    // The arrow lies over the button, so it must not catch the pointer in the button's place.
    arrow->RaycastTarget = false;
    return button;
}

}  // namespace

LevelWaveWidget* LobbyTabTemplate::BuildWaveDot(eng::RectTransform& parent) {
    eng::RectTransform* dot = UiFactory::CreateRect("LevelWaveWidget", &parent, {DOT, DOT});
    auto* widget = dot->GetGameObject().AddComponent<LevelWaveWidget>();
    eng::SpriteLibrary& sprites = eng::SpriteLibrary::Instance();
    struct Look {
        WaveWidgetType Type;
        const char* Name;
        const char* Done;
        const char* Open;
    };
    const Look looks[] = {
        {WaveWidgetType::Default, "Default", "menu_wave_done", "menu_wave_open"},
        {WaveWidgetType::LastInLevel, "LastInLevel", "menu_wave_last_done", "menu_wave_last_open"},
        {WaveWidgetType::LastInArea, "LastInArea", "menu_wave_area_done", "menu_wave_area_open"},
    };
    // Stacks the three looks on the same spot, each inactive. LevelWaveWidget::Initialize later
    // turns on the one it needs, so a dot shows nothing until then. The config keeps plain sprite
    // pointers, so the library's sprites must outlive the dot.
    for (const Look& look : looks) {
        eng::Image* image = UiFactory::CreateImage(look.Name, dot, look.Open, glm::vec4(1.0f), {DOT, DOT});
        image->PreserveAspect = true;
        image->RaycastTarget = false;
        image->GetGameObject().SetActive(false);
        widget->_availableConfig.push_back(
            {look.Type, image, sprites.Get(look.Done), sprites.Get(look.Open)});
    }
    return widget;
}

AreaLevelWidget* LobbyTabTemplate::BuildLevelRow(eng::RectTransform& parent, int levelIndex) {
    eng::RectTransform* row =
        UiFactory::CreateRect("AreaLevelWidget", &parent, {COLUMN_WIDTH - 20, ROW_HEIGHT});
    // Two levels a line, read left to right, top to bottom.
    const float x = (levelIndex % 2 == 0 ? -0.5f : 0.5f) * COLUMN_WIDTH;
    const int line = levelIndex / 2;
    const float y = -ROW_HEIGHT * 0.5f - static_cast<float>(line) * ROW_HEIGHT;
    UiFactory::Place(*row, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, y}, {COLUMN_WIDTH - 20, ROW_HEIGHT});
    eng::Label* number = UiFactory::CreateLabel("Level", row, std::to_string(levelIndex + 1), 30,
                                                {0.85f, 0.87f, 0.95f, 1.0f}, {56, ROW_HEIGHT});
    UiFactory::Place(number->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {56, ROW_HEIGHT});
    number->RaycastTarget = false;
    eng::RectTransform* waves = UiFactory::CreateRect("Waves", row, {COLUMN_WIDTH - 80, ROW_HEIGHT});
    // Stretched over the row with 60 taken off at the left, which keeps the dots clear of the 56
    // wide number.
    UiFactory::Place(*waves, {0, 0}, {1, 1}, {0, 0.5f}, {60, 0}, {-60, 0});
    auto* layout = waves->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
    layout->Spacing = DOT_GAP;
    layout->ChildAlignment = eng::TextAnchor::MiddleLeft;
    // Without forced expansion the dots stay packed at the left with the fixed gap, so a level
    // with few waves does not spread them over the row.
    layout->ChildForceExpandWidth = false;
    layout->ChildForceExpandHeight = false;
    auto* widget = row->GetGameObject().AddComponent<AreaLevelWidget>();
    widget->_wavesParent = eng::Ref<eng::Transform>(waves);
    // Captures nothing, so the row can keep the template after this function has returned.
    widget->_waveWidgetTemplate = [](eng::Transform& dotsParent) { return BuildWaveDot(AsRect(dotsParent)); };
    return widget;
}

LobbyTab* LobbyTabTemplate::Build(eng::RectTransform& tabArea) {
    // Comes first because the pieces below ask for the menu icons by name.
    MenuIcons::EnsureRegistered();
    // The tab component stays active (it starts with the scene); its page is what the tab bar shows.
    eng::RectTransform* tab = UiFactory::CreateStretched("LobbyTab", &tabArea);
    eng::RectTransform* root = UiFactory::CreateStretched("LobbyPage", tab);
    auto* content = root->GetGameObject().AddComponent<MainMenuSceneContentWidget>();

    // The area's name between the browse arrows, under the menu's title.
    eng::RectTransform* header = UiFactory::CreateRect("AreaHeader", root, {1000, 140});
    UiFactory::Place(*header, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -330}, {1000, 140});
    eng::Label* name =
        UiFactory::CreateLabel("AreaName", header, "", 72, {1.0f, 0.95f, 0.82f, 1.0f}, {700, 140});
    name->SetFontStyle(eng::FontStyle::Bold);
    // Long area names shrink from 72 down to 36 to stay between the arrows.
    name->SetAutoSize(true, 36, 72);
    content->_areaNameLabel = name;
    content->_moveToPreviousAreaButton = &ArrowButton("PreviousArea", *header, "menu_arrow_left", -430);
    content->_moveToNextAreaButton = &ArrowButton("NextArea", *header, "menu_arrow_right", 430);

    // The progress: "WAVE done/total" over a panel of level rows.
    eng::Image* panel =
        UiFactory::CreateImage("AreaProgress", root, "RoundedRect", {0.06f, 0.07f, 0.12f, 0.78f}, {900, 440});
    panel->Type = eng::ImageType::Sliced;
    UiFactory::Place(panel->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -490}, {900, 440});
    auto* area = panel->GetGameObject().AddComponent<AreaWidget>();
    // The text is a placeholder until AreaWidget::Initialize writes the real counts.
    eng::Label* waves = UiFactory::CreateLabel("WavesProgress", &panel->GetTransform(), "WAVE 0/0", 46,
                                               {0.98f, 0.78f, 0.25f, 1.0f}, {800, 70});
    waves->SetFontStyle(eng::FontStyle::Bold);
    UiFactory::Place(waves->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -8}, {800, 70});
    eng::RectTransform* rows =
        UiFactory::CreateRect("Levels", &panel->GetTransform(), {2 * COLUMN_WIDTH, 340});
    // Two columns wide and 340 high, which holds five lines of 64, so ten levels. It starts 84
    // below the panel's top, under the label that ends at 78, and ends at 424 of the panel's 440.
    UiFactory::Place(*rows, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -84}, {2 * COLUMN_WIDTH, 340});
    area->_areaWavesProgress = waves;
    area->_areaLevelProgressContainer = eng::Ref<eng::Transform>(rows);
    area->_areaLevelWidgetTemplate = [](eng::Transform& parent, int levelIndex) {
        return BuildLevelRow(AsRect(parent), levelIndex);
    };
    content->_areaWidget = area;

    // The main buttons: one of them shows.
    eng::RectTransform* buttons = UiFactory::CreateRect("Buttons", root, {640, 180});
    UiFactory::Place(*buttons, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {640, 180});
    content->_buttonsContainer = eng::Ref<eng::GameObject>(&buttons->GetGameObject());
    // The three main buttons share one size and position, so having more than one active would
    // stack them on top of each other.
    content->_playButton = &PopUpKit::Button("PlayButton", *buttons, "PLAY", {600, 170}, {0, 85});
    content->_restartAreaClick =
        &PopUpKit::Button("RestartButton", *buttons, "PLAY AGAIN", {600, 170}, {0, 85}, PopUpKit::CALM);
    BasicButton& locked = PopUpKit::Button("LockedButton", *buttons, "LOCKED", {600, 170}, {0, 85},
                                           {0.45f, 0.47f, 0.55f, 1.0f});
    eng::Image* lock = UiFactory::CreateImage("Lock", &locked.GetTransform(), "menu_lock",
                                              {0.1f, 0.1f, 0.14f, 1.0f}, {80, 80});
    lock->GetRectTransform().SetAnchoredPosition({-200, 0});
    lock->RaycastTarget = false;
    content->_playButton_locked = &locked;
    // Gives the page a defined button state before LobbyTab has chosen an area.
    content->ActivateButton(MainMenuScenePlayButtonType::PlayLevel);
    PopUpKit::SliceRoundedRects(root->GetGameObject());

    // Build sets just the page references. The configs, hand-over record, environment and tutorial
    // controllers are left for the caller, who must set them before LobbyTab::Initialize runs, a
    // frame after Start; without the area container it logs an error and connects no buttons.
    auto* lobby = tab->GetGameObject().AddComponent<LobbyTab>();
    lobby->_mainMenuSceneContentWidget = content;
    // The page is registered here, not the object carrying LobbyTab, so hiding the tab's content
    // does not deactivate the component.
    lobby->_tabObject = eng::Ref<eng::GameObject>(&root->GetGameObject());
    root->GetGameObject().SetActive(false);
    return lobby;
}
