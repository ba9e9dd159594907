#pragma once

// Developer setting WW_SHOW_HINT=<move|experience|ladder|ladder-near>: the game scene runs that first-time
// hint whatever the save's flags say (the ladder hint with a stand-in ladder on the wall 8 m, or 3.5 m, from
// the hero), for screenshots and for trying it by hand. The move hint starts with the level; the others
// 5 s later, once a first level's move hint is over. The hint sets its flag as usual.
class HintPreview {
public:
    static constexpr const char* ENVIRONMENT = "WW_SHOW_HINT";
    static constexpr float MOVE_HINT_OVER_SECONDS = 5.0f;

    // Schedules the hint the setting names in the active scene; nothing without the setting, an error line
    // for an unknown name or a scene without the hints.
    static void ShowFromEnvironment();
};
