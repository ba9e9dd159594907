#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WinUI;
class LoseUI;
class LevelUI;
class CoinsUI;
class SettingsUI;

// The template UI kit's screens, kept for the whole run.
class MenuUI : public eng::Component {
public:
    // Wires the five screens (what the editor would have set).
    void SetScreens(WinUI* win, LoseUI* lose, LevelUI* level, CoinsUI* coins, SettingsUI* settings);

    // The settings screen's Init.
    void Initialize();
    void ShowWinUI();
    void ShowLoseUI();

private:
    eng::Ref<WinUI> winUI;
    eng::Ref<LoseUI> loseUI;
    eng::Ref<LevelUI> levelUI;
    eng::Ref<CoinsUI> coinsUI;
    eng::Ref<SettingsUI> settingsUI;
};
