/*
 * Starts the main menu once its objects exist and then switches its tabs. Create looks the objects
 * up in the container, Initialize starts them and subscribes to their events, and OpenInitialTab
 * asks the bottom bar to click its lobby button. A press the bar accepts reaches
 * DetectSuccessPressOfTabButton, which hides the open tab, records the new one and shows it.
 * Panels and tabs are held as eng::Ref and tested before use, so a menu lacking one still starts.
 * Listeners that call into the controller go through Guarded, which ties them to _life.
 */
#include "menu/MainMenuSceneController.h"

#include <vector>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/hero/skins/PlayerSkinsHandler.h"
#include "combat/talents/TalentIconsConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/async/TaskWaits.h"
#include "engine/di/Container.h"
#include "frame/audio/AudioManager.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/scenes/CustomSceneController.h"
#include "level/popups/settings/GameSettingsPopUp.h"
#include "level/popups/settings/GameSettingsPopUpRoute.h"
#include "menu/heroes/CharacterSelectionTab.h"
#include "menu/lobby/LobbyTab.h"
#include "menu/tabs/BottomMenuButton.h"
#include "menu/tabs/BottomMenuPanel.h"
#include "menu/tabs/CommingSoonTab.h"
#include "menu/tabs/GameStoreTab.h"
#include "menu/talents/TalentsTab.h"
#include "menu/topbar/TopMenuPanel.h"
#include "services/analytics/CustomAnalyticsProvider.h"

namespace {

// A listener of the controller's: does nothing once the controller is gone.
template <typename F>
auto Guarded(const std::shared_ptr<char>& life, F call) {
    // Holds the token weakly, so a listener left in an event doesn't keep it alive. `call` usually
    // carries a raw `this`, which is why the token is tested before the call. The generic
    // arguments let one wrapper serve events with and without a payload.
    return [alive = std::weak_ptr<char>(life), call](auto&&... args) {
        if (!alive.expired()) call(std::forward<decltype(args)>(args)...);
    };
}

template <typename T>
T* Raw(eng::Container& container) {
    // What TryResolve returns is dropped at the end of the statement, so this takes no ownership;
    // the constructor puts the pointer into an eng::Ref.
    return container.TryResolve<T>().get();
}

}  // namespace

// Only stores what it is given; nothing is started or subscribed before Initialize. In the last
// initialiser member and parameter share a name: the outer one is the member, the one in
// parentheses the parameter.
MainMenuSceneController::MainMenuSceneController(
    BottomMenuPanel* bottomMenuPanel, TopMenuPanel* topMenuPanel, PlayerSkinsHandler* playerSkinsHandler,
    std::shared_ptr<CustomSceneController> sceneController,
    std::shared_ptr<GameAreaConfigContainer> gameAreaConfigContainer,
    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer,
    std::shared_ptr<TalentIconsConfig> talentIconsConfig,
    std::shared_ptr<AbilitiesTreesConfig> abilitiesConfigData, GameSettingsPopUp* gameSettingsPopUp,
    LobbyTab* lobbyTab, TalentsTab* talentsTab, GameStoreTab* gameStoreTab, CommingSoonTab* commingSoonTab,
    CharacterSelectionTab* characterSelectionTab)
    : _bottomMenuPanel(bottomMenuPanel),
      _topMenuPanel(topMenuPanel),
      _gameSettingsPopUp(gameSettingsPopUp),
      _gameAreaConfigContainer(std::move(gameAreaConfigContainer)),
      _talentsXP_ConfigsContainer(std::move(talentsXP_ConfigsContainer)),
      _talentIconsConfig(std::move(talentIconsConfig)),
      _abilitiesConfigData(std::move(abilitiesConfigData)),
      _sceneController(std::move(sceneController)),
      _lobbyTab(lobbyTab),
      _gameStoreTab(gameStoreTab),
      _commingSoonTab(commingSoonTab),
      _characterSelectionTab(characterSelectionTab),
      _talentsTab(talentsTab),
      playerSkinsHandler(playerSkinsHandler) {}

// Looks each dependency up by its type; the order of the arguments has to follow the constructor's
// parameter list.
std::shared_ptr<MainMenuSceneController> MainMenuSceneController::Create(eng::Container& container) {
    return std::make_shared<MainMenuSceneController>(
        Raw<BottomMenuPanel>(container), Raw<TopMenuPanel>(container), Raw<PlayerSkinsHandler>(container),
        container.TryResolve<CustomSceneController>(), container.TryResolve<GameAreaConfigContainer>(),
        container.TryResolve<TalentsXP_ConfigsContainer>(), container.TryResolve<TalentIconsConfig>(),
        container.TryResolve<AbilitiesTreesConfig>(), Raw<GameSettingsPopUp>(container),
        Raw<LobbyTab>(container), Raw<TalentsTab>(container), Raw<GameStoreTab>(container),
        Raw<CommingSoonTab>(container), Raw<CharacterSelectionTab>(container));
}

void MainMenuSceneController::Initialize() {
    TopMenuPanel* top = _topMenuPanel.Get();
    BottomMenuPanel* bottom = _bottomMenuPanel.Get();
    if (top) {
        top->Initialize();
        // Clears the settings event first, so one press opens the pop-up once. It also drops
        // listeners that others added earlier.
        top->OnSettingsPopUpButtonClicked.RemoveAllListeners();
        top->OnSettingsPopUpButtonClicked.AddListener(
            *top, Guarded(_life, [this] { DetectOpenOfSettingsPopUp(); }));
        top->OnCurrencyAmountsUpdated.AddListener(*top,
                                                  Guarded(_life, [this] { ForwardCurrenciesUpdate(); }));
    }
    if (bottom) {
        bottom->DelayInitialization();
        bottom->OnTabButtonSuccessPressed.AddListener(
            *bottom,
            Guarded(_life, [this](BottomMenuButtonType type) { DetectSuccessPressOfTabButton(type); }));
    }
    // Canvas orders are given out before the hero and talents tabs run their own Initialize below.
    // The coming soon tab is not in this list, though it takes part in switching and currency
    // updates.
    for (MainMenuTabContent* tab : std::vector<MainMenuTabContent*>{
             _lobbyTab.Get(), _talentsTab.Get(), _gameStoreTab.Get(), _characterSelectionTab.Get()})
        if (tab) tab->InitializeWithOrders(TARGET_TAB_CANVAS_ORDER);
    if (LobbyTab* lobby = _lobbyTab.Get())
        lobby->LaunchGameScene.AddListener(*lobby, Guarded(_life, [this] { TryToLaunchGameScene(); }));
    if (CharacterSelectionTab* heroes = _characterSelectionTab.Get()) {
        heroes->Initialize();
        heroes->OnSelectedHeroModelChanghed.AddListener(
            *heroes, Guarded(_life, [this] { TryToUpdateCUrrentModelOfHero(); }));
    }
    if (TalentsTab* talents = _talentsTab.Get()) {
        // The badge follows the tree's checks; it pops only when its state changes.
        if (bottom && talents->_talentsLevelsAreaController) {
            // This listener uses the bar and not the controller, so it captures a Ref to the bar
            // and needs no Guarded. The last state sits behind a shared_ptr because a non-mutable
            // lambda can't change its own copies.
            eng::Ref<BottomMenuPanel> bar(bottom);
            auto shown = std::make_shared<bool>(false);
            talents->_talentsLevelsAreaController->OnIndicatorAvailabilityChanged.AddListener(
                *bottom, [bar, shown](bool available) {
                    BottomMenuButton* button = bar ? bar->TalentsButton() : nullptr;
                    // Reports of false, true, true, false give one ShowIndicator and one
                    // HideIndicator. With no button the remembered state stays as it was, so the
                    // next report is tried again.
                    if (!button || available == *shown) return;
                    *shown = available;
                    if (available)
                        button->ShowIndicator();
                    else
                        button->HideIndicator();
                });
        }
        // Comes after the badge listener is attached, so that a state reported during this call is
        // not missed.
        talents->Initialize(_talentsXP_ConfigsContainer, _talentIconsConfig);
    }
    // Sets up the hero at the start; later hero changes repeat the same call through
    // TryToUpdateCUrrentModelOfHero.
    if (PlayerSkinsHandler* skins = playerSkinsHandler.Get()) skins->Init();
    // Not awaited: Initialize goes on and returns while the task still waits for its frames.
    OpenInitialTab().Forget();
    CustomAnalyticsProvider::Instance()->LaunchEvent_GameStarted();
    CustomAnalyticsProvider::Instance()->TestCheckRemoteConfig();
}

eng::Task<> MainMenuSceneController::OpenInitialTab() {
    // Taken before the first suspension. The menu may be left during the two yields, so after them
    // the token has to be tested before any member is touched.
    std::weak_ptr<char> alive = _life;
    co_await eng::Yield();
    co_await eng::Yield();
    if (alive.expired()) co_return;
    // Goes through the bar's click instead of calling the switch directly, so the first opening
    // takes the path of a player's press.
    if (BottomMenuPanel* bottom = _bottomMenuPanel.Get())
        bottom->TryToTriggerButtonClick(BottomMenuButtonType::Lobby);
}

void MainMenuSceneController::DetectOpenOfSettingsPopUp() {
    // The pop-up gets copies of the abilities, with null entries skipped; without a lobby the list
    // is empty.
    std::vector<AbilityInPocketData> abilities;
    if (LobbyTab* lobby = _lobbyTab.Get())
        for (const std::shared_ptr<AbilityInPocketData>& ability :
             lobby->GetPlayerAbilitiesAvailableForThisGameArea())
            if (ability) abilities.push_back(*ability);
    // Replacing the member gives up the previous route before the new one is initialised, so the
    // controller holds one route at a time.
    _settingsRoute = std::make_shared<GameSettingsPopUpRoute>();
    _settingsRoute->Initialize(_gameSettingsPopUp.Get());
    _settingsRoute->StartRoute(abilities, _abilitiesConfigData.get());
}

MainMenuTabContent* MainMenuSceneController::TabOf(BottomMenuButtonType type) const {
    switch (type) {
        case BottomMenuButtonType::GameStore:
            return _gameStoreTab.Get();
        case BottomMenuButtonType::CharacterMenu:
            return _characterSelectionTab.Get();
        case BottomMenuButtonType::Lobby:
            return _lobbyTab.Get();
        case BottomMenuButtonType::TalentsMenu:
            return _talentsTab.Get();
        case BottomMenuButtonType::ComingSoon:
            return _commingSoonTab.Get();
    }
    // Reached by a value outside the enumerators above. A tab absent from the scene gives null
    // too, so callers must test the result.
    return nullptr;
}

void MainMenuSceneController::DetectSuccessPressOfTabButton(BottomMenuButtonType tabTypeToShow) {
    // The type starts as GameStore, so the first Lobby press passes this test and finds no open
    // tab to hide.
    if (tabTypeToShow == _currentOpenedTabType) {
        CustomLogger::LogError("Skip activate os already active tab");
        return;
    }
    // Has to run before TryToUpdateCurrentTab, which overwrites _currentOpenedTab. Going from
    // Lobby to TalentsMenu, the reference still means the lobby here and the talents tab two lines
    // below.
    if (MainMenuTabContent* open = _currentOpenedTab.Get()) open->AnimateTab_Hide();
    _currentOpenedTabType = tabTypeToShow;
    TryToUpdateCurrentTab(tabTypeToShow);
    if (MainMenuTabContent* shown = _currentOpenedTab.Get()) shown->AnimateTab_Show();
    if (BottomMenuPanel* bottom = _bottomMenuPanel.Get())
        bottom->UpdateVisualsToDisplayTabButton(tabTypeToShow);
}

void MainMenuSceneController::TryToUpdateCurrentTab(BottomMenuButtonType tabToShow) {
    switch (tabToShow) {
        case BottomMenuButtonType::GameStore:
        case BottomMenuButtonType::CharacterMenu:
        case BottomMenuButtonType::Lobby:
        case BottomMenuButtonType::TalentsMenu:
        case BottomMenuButtonType::ComingSoon:
            // If the tab is absent this stores an empty reference: nothing is shown, yet the bar
            // still marks the button.
            _currentOpenedTab = eng::Ref<MainMenuTabContent>(TabOf(tabToShow));
            break;
        default:
            break;  // not a tab: the open one stays
    }
}

void MainMenuSceneController::TryToLaunchGameScene() {
    if (AudioManager* audio = AudioManager::Instance()) audio->TryToRemoveMusic();
    if (_sceneController) _sceneController->OpenScene(SceneType::GameScene);
}

void MainMenuSceneController::TryToUpdateCUrrentModelOfHero() {
    if (PlayerSkinsHandler* skins = playerSkinsHandler.Get()) skins->Init();
}

void MainMenuSceneController::ForwardCurrenciesUpdate() {
    // A bare braced list needs one element type, hence the casts of the different tab pointers to
    // their base.
    for (MainMenuTabContent* tab : {static_cast<MainMenuTabContent*>(_lobbyTab.Get()),
                                    static_cast<MainMenuTabContent*>(_characterSelectionTab.Get()),
                                    static_cast<MainMenuTabContent*>(_talentsTab.Get()),
                                    static_cast<MainMenuTabContent*>(_gameStoreTab.Get()),
                                    static_cast<MainMenuTabContent*>(_commingSoonTab.Get())})
        if (tab) tab->HandleCurrenciesUpdated();
}
