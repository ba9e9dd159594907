#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/ItemCategory.h"
#include "frame/save/UniversalItemInPocket.h"
#include "menu/inventory/ItemUpgradePopUpType.h"

class ItemUpgradePopUp;

// One opening of the item pop-up: upgrades the item with coins and scrolls, equips a pocket item into its
// slot or removes an equipped one; each change is written to the save once and reported. The pop-up's
// listeners keep the route alive until the next opening replaces them.
class BootsUpgradePopUpRoute_Universal
    : public std::enable_shared_from_this<BootsUpgradePopUpRoute_Universal> {
public:
    void Initialize(ItemCategory category, ItemUpgradePopUp* popUp,
                    std::shared_ptr<UniversalItemInPocket> itemData, ItemUpgradePopUpType popupType);
    void LaunchPopUpInitialization();
    // Activates the pop-up and starts its opening.
    void LaunchPopUpLogicToOpen();
    // Starts the closing; the pop-up is deactivated once it has closed.
    void HandlePopUpCloseLogic();
    void TriggerUpgradeLogic();
    void TriggerEquipItemLogic();
    void RemoveItemFromPlayer();

    const std::shared_ptr<UniversalItemInPocket>& ItemData() const { return _itemData; }

    // Raised after every saved change.
    eng::Event<> OnArmourInPocketUpdated;

private:
    eng::Task<> DeactivateOnceClosed();

    eng::Ref<ItemUpgradePopUp> _popUp;
    std::shared_ptr<UniversalItemInPocket> _itemData;
    ItemUpgradePopUpType _popupType = ItemUpgradePopUpType::ItemFromPocket;
    ItemCategory _category = ItemCategory::Weapon;
    bool _closing = false;
};
