#pragma once

class GameTestPanelControlWidget;
class PauseWidget_TEST;

// The level's developer panel: a small toggle under the display (shown only when the build turns the
// developer tools on) opening a column of buttons that pause, resume, force a loss, a win, a wheel or a
// level-up, add coins or crystals, speed the hero up and raise the barricade.
class GameTestPanelBuilder {
public:
    struct Panel {
        PauseWidget_TEST* Buttons = nullptr;
        GameTestPanelControlWidget* Toggle = nullptr;
    };

    static Panel Build();
};
