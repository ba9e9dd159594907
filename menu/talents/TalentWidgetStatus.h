#pragma once

// Where a talent stands on the talents tree.
enum class TalentWidgetStatus : int {
    Purchased = 0,
    Unlocked_ReadyToBuy = 1,
    Unlocked_NotReadyToBuy = 2,
    Locked = 3
};
