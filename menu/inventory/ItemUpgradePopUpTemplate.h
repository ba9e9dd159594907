#pragma once

namespace eng {
class Transform;
}
class ItemUpgradePopUp;

// The item pop-up built in code over a shade: rarity ribbon, item card with its level pin, stat, ability
// rows, the scroll and coin price, and the upgrade, equip, remove and close buttons. Built inactive.
class ItemUpgradePopUpTemplate {
public:
    static constexpr int ABILITY_ROWS = 3;

    static ItemUpgradePopUp& Build(eng::Transform& parent);
};
