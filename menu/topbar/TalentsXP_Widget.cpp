/*
 * Shows rank and experience: index 0 with 30 of 100 points gives "1", a bar at 30% and "30/100".
 */
#include "menu/topbar/TalentsXP_Widget.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

void TalentsXP_Widget::SetProgressBarStatus(int currentLevelIndex, int maxXPtoReach, int alreadyHaveXP) {
    if (eng::Label* level = _talentsXP_Level_Label.Get())
        level->SetText(std::to_string(currentLevelIndex + 1));
    if (eng::Slider* bar = _talentsXP_ProgressBar.Get()) {
        bar->MaxValue = static_cast<float>(maxXPtoReach);
        bar->MinValue = 0.0f;
        // Set after the range, so it is measured against the new rank; listeners are not told.
        bar->SetValueWithoutNotify(static_cast<float>(alreadyHaveXP));
    }
    if (eng::Label* status = _talentsXP_Status.Get())
        status->SetText(std::to_string(alreadyHaveXP) + "/" + std::to_string(maxXPtoReach));
}
