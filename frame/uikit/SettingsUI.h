#pragma once

#include "frame/uikit/BaseSettingsUI.h"

// The settings screen that opens and closes with a short fade of its graphics.
class SettingsUI : public BaseSettingsUI {
public:
    void TogglePanel() override;

private:
    eng::Routine OpenClose(bool open);
    void SetAlphas(float alpha);
};
