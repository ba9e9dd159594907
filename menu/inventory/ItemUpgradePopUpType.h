#pragma once

// Where the item shown in the item pop-up is: in the pockets or in an equipment slot.
enum class ItemUpgradePopUpType : int { ItemFromPocket = 0, SlotDisplay = 1 };
