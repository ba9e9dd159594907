/*
 * Assembles the main menu in code and returns its parts in one Objects record. The environment and
 * hero come first, then one canvas per tab, the two bars, the settings pop-up and the tutorial.
 * Each tab is built into the area that TabCanvas leaves between the bars, then Frame fills in its
 * canvas and page and hides it. Later parts are wired to earlier ones by pointer, so the order of
 * the steps matters: the tutorial controller needs the finished bars, and the lobby gets its link
 * to that controller last.
 */
#include "menu/MainMenuSceneBuilder.h"

#include <string>

#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/hero/skins/HeroSkinsBuilder.h"
#include "combat/hero/skins/MainMenuSkinHandler.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/GameSoundsConfig.h"
#include "frame/scenes/SceneFaderController.h"
#include "frame/uikit/SafeAreaLayout.h"
#include "level/GameSceneTransferingData.h"
#include "level/popups/settings/GameSettingsPopUp.h"
#include "level/popups/settings/GameSettingsPopUpTemplate.h"
#include "level/tutorial/TutorUIController.h"
#include "menu/heroes/CharacterSelectionTab.h"
#include "menu/lobby/LobbyTab.h"
#include "menu/lobby/LobbyTabTemplate.h"
#include "menu/lobby/MainMenuEnvironmentBuilder.h"
#include "menu/lobby/MainMenuEnvironmentController.h"
#include "menu/tabs/BottomMenuButton.h"
#include "menu/tabs/BottomMenuPanel.h"
#include "menu/tabs/BottomMenuPanelTemplate.h"
#include "menu/tabs/CommingSoonTab.h"
#include "menu/tabs/GameStoreTab.h"
#include "menu/tabs/PlainTabTemplate.h"
#include "menu/talents/TalentsTab.h"
#include "menu/topbar/TalentsXP_Widget.h"
#include "menu/topbar/TopMenuPanel.h"
#include "menu/topbar/TopMenuPanelTemplate.h"
#include "menu/tutorial/MainMenuFTUEController.h"

namespace {

using eng::UiFactory;

// A tab's own canvas with the area between the two bars inside the safe area.
struct TabFrame {
    // The canvas covers the screen, while the tab's content goes into Area.
    eng::Canvas* Canvas = nullptr;
    eng::RectTransform* Area = nullptr;
};

TabFrame TabCanvas(const std::string& name) {
    TabFrame frame;
    frame.Canvas = UiFactory::CreateCanvas(name + "Canvas", MainMenuSceneBuilder::TAB_CANVAS_ORDER);
    frame.Canvas->MatchWidthOrHeight =
        0.0f;  // the layout keeps the phone's width; taller phones get more room
    eng::RectTransform* safe = SafeAreaLayout::CreatePanel("SafeArea", &frame.Canvas->GetTransform());
    frame.Area = UiFactory::CreateRect(name + "Area", safe);
    // The anchors stretch the area over the whole safe area; the negative size takes off both bars
    // and the offset moves the centre by half their difference. Were the bottom bar 200 and the
    // top bar 100 in a safe area 1000 high, the area would be 700 high with its centre 50 above
    // the middle, reaching from 200 to 900.
    UiFactory::Place(*frame.Area, {0, 0}, {1, 1}, {0.5f, 0.5f},
                     {0, (BottomMenuPanelTemplate::HEIGHT - TopMenuPanelTemplate::HEIGHT) * 0.5f},
                     {0, -(BottomMenuPanelTemplate::HEIGHT + TopMenuPanelTemplate::HEIGHT)});
    return frame;
}

// What the editor leaves to each tab: its canvas and, when the tab names none, its object.
void Frame(MainMenuTabContent& tab, const TabFrame& frame) {
    // Filled only when empty, so a tab that named its own canvas or object while being built keeps
    // it. For the same reason Frame has to run after the tab's Build.
    if (!tab._thisCanvas) tab._thisCanvas = frame.Canvas;
    if (!tab._tabObject) tab._tabObject = eng::Ref<eng::GameObject>(&frame.Area->GetGameObject());
    if (eng::GameObject* page = tab._tabObject.Get()) page->SetActive(false);  // the initial switch shows one
}

}  // namespace

MainMenuSceneBuilder::Objects MainMenuSceneBuilder::Build(eng::Container& container) {
    Objects objects;
    objects.Environment = MainMenuEnvironmentBuilder::Build();
    // The hero rides with the camera, standing on the field in front of the wall.
    if (eng::Transform* lift = objects.Environment->_cameraLift.Get()) {
        eng::GameObject* spot = eng::GameObject::Create("HeroSpot", lift);
        // Relative to the lift, as the spot is its child: a moving lift takes the hero along
        // without further code.
        spot->GetTransform().SetLocalPosition({1.4f, 0.0f, 13.0f});
        spot->GetTransform().SetLocalEulerAngles({0.0f, 28.0f, 0.0f});  // turned toward the camera
        objects.SkinsHandler = HeroSkinsBuilder::BuildMainMenuModel(&spot->GetTransform());
    }

    const TabFrame lobbyFrame = TabCanvas("LobbyTab");
    objects.Lobby = LobbyTabTemplate::Build(*lobbyFrame.Area);
    Frame(*objects.Lobby, lobbyFrame);
    objects.Lobby->_environmentController = objects.Environment;
    // These look-ups may find nothing, in which case the lobby is still built and the field is
    // left empty.
    objects.Lobby->_soundsConfig = container.TryResolve<GameSoundsConfig>();
    objects.Lobby->_gameAreaConfigContainer = container.TryResolve<GameAreaConfigContainer>();
    objects.Lobby->_dataService = container.TryResolve<GameSceneTransferingData>();

    const TabFrame heroFrame = TabCanvas("CharacterSelectionTab");
    objects.CharacterSelection = CharacterSelectionTab::Build(*heroFrame.Area);
    Frame(*objects.CharacterSelection, heroFrame);

    const TabFrame talentsFrame = TabCanvas("TalentsTab");
    objects.Talents = TalentsTab::Build(*talentsFrame.Area);
    Frame(*objects.Talents, talentsFrame);

    const TabFrame storeFrame = TabCanvas("GameStoreTab");
    // The store and the coming-soon tab share one template and differ in their type and texts.
    objects.GameStore = PlainTabTemplate::Build<GameStoreTab>(*storeFrame.Area, "GameStoreTab",
                                                              "menu_tab_store", "THE STORE OPENS SOON");
    Frame(*objects.GameStore, storeFrame);
    const TabFrame soonFrame = TabCanvas("CommingSoonTab");
    objects.ComingSoon = PlainTabTemplate::Build<CommingSoonTab>(*soonFrame.Area, "CommingSoonTab",
                                                                 "menu_tab_soon", "COMING SOON");
    Frame(*objects.ComingSoon, soonFrame);

    // The bars over the tabs.
    eng::Canvas* bars = UiFactory::CreateCanvas("MainMenuBars", BARS_CANVAS_ORDER);
    bars->MatchWidthOrHeight = 0.0f;
    // The bars sit in a safe-area panel like that of the tabs, with the same width matching, so
    // their heights line up with the space TabCanvas keeps free.
    eng::RectTransform* barsSafe = SafeAreaLayout::CreatePanel("SafeArea", &bars->GetTransform());
    objects.TopPanel = TopMenuPanelTemplate::Build(*barsSafe);
    // Set after the panel is built, so the configuration is not available while the template runs.
    objects.TopPanel->_talentsConfig = container.TryResolve<TalentsXP_ConfigsContainer>();
    objects.BottomPanel = BottomMenuPanelTemplate::Build(*barsSafe);

    // The settings pop-up; leaving a level means nothing in the menu, so its home button is not shown. Its
    // shade covers the whole screen, notch included; the panel stays clear of it in the middle.
    eng::Canvas* popUps = UiFactory::CreateCanvas("MainMenuPopUps", POPUPS_CANVAS_ORDER);
    popUps->MatchWidthOrHeight = 0.0f;
    GameSettingsPopUpTemplate::Register();
    // The build may return nothing; the menu then goes on without a settings pop-up.
    if (eng::GameObject* settings = GameSettingsPopUpTemplate::Build(container, &popUps->GetTransform())) {
        objects.SettingsPopUp = settings->GetComponent<GameSettingsPopUp>();
        // Only this instance's button is switched off; the registered template is left alone.
        if (objects.SettingsPopUp && objects.SettingsPopUp->_homeButton)
            objects.SettingsPopUp->_homeButton->GetGameObject().SetActive(false);
    }

    // The tutorial over everything but the pop-ups.
    objects.Tutor = TutorUIController::Build(TUTOR_CANVAS_ORDER);
    eng::GameObject* ftueObject = eng::GameObject::Create("MainMenuFTUEController");
    objects.Ftue = ftueObject->AddComponent<MainMenuFTUEController>();
    objects.Ftue->tutorUI = objects.Tutor;
    // Taken from the finished bottom bar, so the bars must be built before this point.
    objects.Ftue->talentsButton = objects.BottomPanel->TalentsButton();
    // Dereferenced without a test: the top panel's template has to provide the experience widget.
    objects.Ftue->experienceWidget =
        eng::Ref<eng::GameObject>(&objects.TopPanel->_talentsXP_widget->GetGameObject());
    // Optional: without a fader in the container the controller's field keeps its default.
    if (auto fader = container.TryResolve<Nordvik::SceneFader::SceneFaderController>())
        objects.Ftue->_sceneFaderController = fader.get();
    // The lobby was built before the controller existed, so this link can be set only now.
    objects.Lobby->mainMenuFtueController = objects.Ftue;
    return objects;
}
