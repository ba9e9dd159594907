/*
 * Holds the screens handed over by SetScreens and forwards each call to one of them, so SetScreens
 * has to run before Initialize, ShowWinUI or ShowLoseUI.
 */
#include "frame/startup/MenuUI.h"

#include "frame/uikit/CoinsUI.h"
#include "frame/uikit/LevelUI.h"
#include "frame/uikit/LoseUI.h"
#include "frame/uikit/SettingsUI.h"
#include "frame/uikit/WinUI.h"

void MenuUI::SetScreens(WinUI* win, LoseUI* lose, LevelUI* level, CoinsUI* coins, SettingsUI* settings) {
    winUI = win;
    loseUI = lose;
    levelUI = level;
    coinsUI = coins;
    settingsUI = settings;
}

void MenuUI::Initialize() {
    settingsUI->Init();
}

void MenuUI::ShowWinUI() {
    winUI->Show();
}

void MenuUI::ShowLoseUI() {
    loseUI->Show();
}
