#pragma once

class BottomMenuPanel;
class CharacterSelectionTab;
class CommingSoonTab;
class GameSettingsPopUp;
class GameStoreTab;
class LobbyTab;
class MainMenuEnvironmentController;
class MainMenuFTUEController;
class PlayerSkinsHandler;
class TalentsTab;
class TopMenuPanel;
class TutorUIController;

namespace eng {
class Container;
}

// Builds the main menu's objects over the backdrop (what the scene editor would have placed and wired),
// each screen laid out for a portrait phone inside the safe area.
class MainMenuSceneBuilder {
public:
    // Canvas orders: the tabs get theirs from the controller (7, backgrounds 5).
    static constexpr int BARS_CANVAS_ORDER = 20;
    static constexpr int TUTOR_CANVAS_ORDER = 50;
    static constexpr int POPUPS_CANVAS_ORDER = 100;
    static constexpr int TAB_CANVAS_ORDER = 7;

    struct Objects {
        BottomMenuPanel* BottomPanel = nullptr;
        TopMenuPanel* TopPanel = nullptr;
        MainMenuEnvironmentController* Environment = nullptr;
        PlayerSkinsHandler* SkinsHandler = nullptr;
        MainMenuFTUEController* Ftue = nullptr;
        TutorUIController* Tutor = nullptr;
        LobbyTab* Lobby = nullptr;
        TalentsTab* Talents = nullptr;
        GameStoreTab* GameStore = nullptr;
        CharacterSelectionTab* CharacterSelection = nullptr;
        CommingSoonTab* ComingSoon = nullptr;
        GameSettingsPopUp* SettingsPopUp = nullptr;
    };

    // Needs the application's assets and services in `container` (or its parent): it hands the lobby,
    // the top bar and the tutorial what the container would inject.
    static Objects Build(eng::Container& container);
};
