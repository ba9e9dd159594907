#pragma once

#include <optional>
#include <string_view>

// The developer's start scene (WW_START_SCENE=<build index>): the scene the game opens as soon as the
// main menu is up, for headless runs and demos. It wins over the main menu's first-time steps (the
// first launch's jump into the first level), which stay owed to the next ordinary launch.
class DeveloperStartScene {
public:
    DeveloperStartScene() = delete;

    static constexpr const char* ENVIRONMENT = "WW_START_SCENE";
    // The menu's own build index: asking for it (or for the boot scene) opens nothing more.
    static constexpr int MAIN_MENU_SCENE = 1;

    // The requested scene past the main menu among the registered ones, or none.
    static std::optional<int> Requested();
    // The build index `text` names (decimal digits only), or none.
    static std::optional<int> Parse(std::string_view text);

    // Replaces the environment's choice (tests); Reset goes back to the environment.
    static void Set(std::optional<int> scene);
    static void Reset();

private:
    static inline bool _overridden = false;
    static inline std::optional<int> _scene;
};
