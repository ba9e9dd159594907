#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "menu/tabs/BottomMenuButtonType.h"

class AbilitiesTreesConfig;
class BottomMenuPanel;
class CharacterSelectionTab;
class CommingSoonTab;
class CustomSceneController;
class GameAreaConfigContainer;
class GameSettingsPopUp;
class GameSettingsPopUpRoute;
class GameStoreTab;
class LobbyTab;
class MainMenuTabContent;
class PlayerSkinsHandler;
class TalentIconsConfig;
class TalentsTab;
class TalentsXP_ConfigsContainer;
class TopMenuPanel;

namespace eng {
class Container;
}

// Starts the main menu in its fixed order and switches the tabs; opens the settings pop-up and the game
// scene. Made anew at every visit of the menu.
class MainMenuSceneController : public eng::IInitializable {
public:
    static constexpr int TARGET_TAB_CANVAS_ORDER = 7;

    MainMenuSceneController(BottomMenuPanel* bottomMenuPanel, TopMenuPanel* topMenuPanel,
                            PlayerSkinsHandler* playerSkinsHandler,
                            std::shared_ptr<CustomSceneController> sceneController,
                            std::shared_ptr<GameAreaConfigContainer> gameAreaConfigContainer,
                            std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer,
                            std::shared_ptr<TalentIconsConfig> talentIconsConfig,
                            std::shared_ptr<AbilitiesTreesConfig> abilitiesConfigData,
                            GameSettingsPopUp* gameSettingsPopUp, LobbyTab* lobbyTab, TalentsTab* talentsTab,
                            GameStoreTab* gameStoreTab, CommingSoonTab* commingSoonTab,
                            CharacterSelectionTab* characterSelectionTab);
    // Resolves the scene's objects and the application's assets from `container`.
    static std::shared_ptr<MainMenuSceneController> Create(eng::Container& container);

    void Initialize() override;
    // Opens the lobby two frames after the start.
    eng::Task<> OpenInitialTab();
    void DetectOpenOfSettingsPopUp();
    void DetectSuccessPressOfTabButton(BottomMenuButtonType tabTypeToShow);
    void TryToUpdateCurrentTab(BottomMenuButtonType tabToShow);
    void TryToLaunchGameScene();
    void TryToUpdateCUrrentModelOfHero();

    BottomMenuButtonType CurrentOpenedTabType() const { return _currentOpenedTabType; }
    MainMenuTabContent* CurrentOpenedTab() const { return _currentOpenedTab.Get(); }

private:
    // Every tab hears that the purse changed (prices, the talents badge).
    void ForwardCurrenciesUpdate();
    MainMenuTabContent* TabOf(BottomMenuButtonType type) const;

    eng::Ref<BottomMenuPanel> _bottomMenuPanel;
    eng::Ref<TopMenuPanel> _topMenuPanel;
    eng::Ref<GameSettingsPopUp> _gameSettingsPopUp;
    std::shared_ptr<GameAreaConfigContainer> _gameAreaConfigContainer;
    std::shared_ptr<TalentsXP_ConfigsContainer> _talentsXP_ConfigsContainer;
    std::shared_ptr<TalentIconsConfig> _talentIconsConfig;
    std::shared_ptr<AbilitiesTreesConfig> _abilitiesConfigData;
    std::shared_ptr<CustomSceneController> _sceneController;
    eng::Ref<LobbyTab> _lobbyTab;
    eng::Ref<GameStoreTab> _gameStoreTab;
    eng::Ref<CommingSoonTab> _commingSoonTab;
    eng::Ref<CharacterSelectionTab> _characterSelectionTab;
    eng::Ref<TalentsTab> _talentsTab;
    eng::Ref<PlayerSkinsHandler> playerSkinsHandler;
    BottomMenuButtonType _currentOpenedTabType = BottomMenuButtonType::GameStore;
    eng::Ref<MainMenuTabContent> _currentOpenedTab;
    // The open settings route: its listeners on the pop-up work while it lives.
    std::shared_ptr<GameSettingsPopUpRoute> _settingsRoute;
    // The controller's own listeners die with it (a new controller at every visit).
    std::shared_ptr<char> _life = std::make_shared<char>();
};
