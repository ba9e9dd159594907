#pragma once

#include <string>

// The screen a windowed run shows when the start-up has failed: the fatal line on a dark screen,
// above everything else, until the player closes the window.
class StartupErrorScreen {
public:
    StartupErrorScreen() = delete;

    // Builds the screen showing `fatalLine`; it survives scene loads.
    static void Show(const std::string& fatalLine);

    static constexpr const char* TITLE = "The game could not start";
    static constexpr int SORTING_ORDER = 32000;
};
