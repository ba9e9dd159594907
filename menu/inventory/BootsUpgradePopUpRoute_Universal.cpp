/*
 * Runs one opening of the item pop-up for an item of any category. Initialize connects the
 * pop-up's four events to the route and draws the item. Upgrade, equip and remove each change the
 * save, store it and raise OnArmourInPocketUpdated; an upgrade then redraws the pop-up and leaves
 * it open, while equip and remove close it. Once _closing is set it is not reset, so each opening
 * needs a new route.
 */
#include "menu/inventory/BootsUpgradePopUpRoute_Universal.h"

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/singletons/EventAwaitExtensions.h"
#include "menu/inventory/ItemUpgradePopUp.h"

void BootsUpgradePopUpRoute_Universal::Initialize(ItemCategory category, ItemUpgradePopUp* popUp,
                                                  std::shared_ptr<UniversalItemInPocket> itemData,
                                                  ItemUpgradePopUpType popupType) {
    _category = category;
    _popUp = popUp;
    _itemData = std::move(itemData);
    _popupType = popupType;
    if (popUp != nullptr) {
        // shared_from_this needs the route to be held by a shared_ptr already, so create it with
        // make_shared before calling Initialize.
        auto self = shared_from_this();
        // The pop-up may still carry an earlier route's listeners; left in place, that route would
        // act on the same click with its own item.
        popUp->OnUpgradeClick.RemoveAllListeners();
        popUp->OnUpgradeClick.AddListener(*popUp, [self] { self->TriggerUpgradeLogic(); });
        popUp->OnRemoveItemClicked.RemoveAllListeners();
        popUp->OnRemoveItemClicked.AddListener(*popUp, [self] { self->RemoveItemFromPlayer(); });
        popUp->OnEquipClicked.RemoveAllListeners();
        popUp->OnEquipClicked.AddListener(*popUp, [self] { self->TriggerEquipItemLogic(); });
        popUp->TriggerCloseButtonClick.RemoveAllListeners();
        popUp->TriggerCloseButtonClick.AddListener(*popUp, [self] { self->HandlePopUpCloseLogic(); });
    }
    LaunchPopUpInitialization();
}

void BootsUpgradePopUpRoute_Universal::LaunchPopUpInitialization() {
    if (_popUp) _popUp->InitializeVisualsForItem_Universal(_itemData, _popupType);
}

void BootsUpgradePopUpRoute_Universal::LaunchPopUpLogicToOpen() {
    if (!_popUp) return;
    _popUp->GetGameObject().SetActive(true);
    _popUp->AnimatePopUpShow().Forget();
}

void BootsUpgradePopUpRoute_Universal::HandlePopUpCloseLogic() {
    // The buttons stay pressable while the pop-up shrinks away; a second equip or an upgrade then would
    // copy the item, so the route takes no action once it is closing.
    if (_closing) return;
    // Set before the hide starts, so a click arriving during the animation already finds the route
    // closed.
    _closing = true;
    DeactivateOnceClosed().Forget();
}

eng::Task<> BootsUpgradePopUpRoute_Universal::DeactivateOnceClosed() {
    eng::Ref<ItemUpgradePopUp> popUp = _popUp;
    if (!popUp) co_return;
    // Keeps the route alive across the wait, even if the pop-up's listeners are replaced
    // meanwhile.
    auto self = shared_from_this();
    // The wait is created before the hide begins; the other way round, a close event raised within
    // the hide call would be missed and the pop-up would stay active.
    eng::Task<> closed = EventAwaitExtensions::WaitForEventAsync(popUp->OnPopUpClosed);
    popUp->AnimatePopUpHide();
    co_await closed;
    // The pop-up can be destroyed during the wait, so the reference is tested again.
    if (popUp) popUp->GetGameObject().SetActive(false);
}

void BootsUpgradePopUpRoute_Universal::TriggerUpgradeLogic() {
    if (_closing || !_itemData || GameSaveDataHelper::Instance == nullptr) return;
    // The raised level goes into a copy, so the current item stays as it is if a check below
    // fails. From level 3 the copy is level 4; if that level has no configuration, the upgrade
    // ends before anything is paid.
    auto next = std::make_shared<UniversalItemInPocket>(*_itemData);
    next->Level = _itemData->Level + 1;
    const auto& items = CharacterSelectionTabConfigsHelper::Instance()->ItemsConfig();
    if (!items || !items->GetItemConfig(*next)) {
        CustomLogger::LogError("No config for item: " + eng::EnumToString(next->ItemType));
        return;
    }
    // The prices are those of the current level.
    const auto data = items->CalculateSpecificItemConfig(*_itemData);
    if (!data) {
        eng::Log::Error("[###] UPGRADE ERROR, No config found");
        return;
    }
    GameSaveDataHelper& save = *GameSaveDataHelper::Instance;
    // Currency and scrolls are both checked before either is taken, so a failed upgrade never
    // costs half its price. A missing currency price also refuses the upgrade.
    if (!data->UpgradePrice_Currency || !save.IsEnoughResources(data->UpgradePrice_Currency) ||
        !save.CanAffordScrolls(data->UpgradePrice_Scroll))
        return;
    save.RemoveScrollPrice(data->UpgradePrice_Scroll);
    save.RemoveCurrencyPrice(data->UpgradePrice_Currency);
    // An equipped item is replaced directly in its slot's field; the Ring category is stored in
    // the Amulet field. A pocket item is instead removed and its successor added, which needs
    // _itemData to still be the old item.
    if (_popupType == ItemUpgradePopUpType::SlotDisplay) {
        auto hero = save.HeroSaveData();
        switch (_category) {
            case ItemCategory::Armour:
                hero->EquippedUniversal_Armour = next;
                break;
            case ItemCategory::Weapon:
                hero->EquippedUniversal_Weapon = next;
                break;
            case ItemCategory::Boots:
                hero->EquippedUniversal_Boots = next;
                break;
            case ItemCategory::Ring:
                hero->EquippedUniversal_Amulet = next;
                break;
        }
    } else {
        save.RemoveItemFromInventory_Universal(_itemData);
        save.AddItemToInventory_Universal(next);
    }
    save.SaveGame();
    OnArmourInPocketUpdated.Invoke();
    // The new item becomes the base for the next click, so a second upgrade in the same opening
    // starts from the raised level and its prices.
    _itemData = next;
    LaunchPopUpInitialization();
}

void BootsUpgradePopUpRoute_Universal::TriggerEquipItemLogic() {
    if (_closing || !_itemData || GameSaveDataHelper::Instance == nullptr) return;
    GameSaveDataHelper& save = *GameSaveDataHelper::Instance;
    // The slot's former item is dealt with while it is still in the slot. The new item then leaves
    // the pockets before it is offered to the slot, so it is not held in both places.
    save.TryMoveFromSlotToInventory_Universal(_category);
    save.HeroSaveData()->ItemsInPockets.Remove(_itemData);
    save.TryToPutIOtemToSlot_Universal(_category, _itemData);
    save.SaveGame();
    OnArmourInPocketUpdated.Invoke();
    HandlePopUpCloseLogic();
}

void BootsUpgradePopUpRoute_Universal::RemoveItemFromPlayer() {
    if (_closing || GameSaveDataHelper::Instance == nullptr) return;
    GameSaveDataHelper& save = *GameSaveDataHelper::Instance;
    // The move has to come before the slot is cleared, since afterwards there would be no item
    // left to move. Only the category matters here, so _itemData is not checked.
    save.TryMoveFromSlotToInventory_Universal(_category);
    save.SetToNullItemFromSlot(_category);
    save.SaveGame();
    OnArmourInPocketUpdated.Invoke();
    HandlePopUpCloseLogic();
}
