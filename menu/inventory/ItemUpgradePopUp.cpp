/*
 * Fills the item pop-up from an item's record and configuration and turns its button clicks into
 * events. InitializeVisualsForItem_Universal is the entry point: it checks the data first, then
 * fills the parts one by one, picks the visible buttons and binds them last. The save is only read
 * here, to see whether the price can be paid. Equipping, removing and upgrading are left to
 * whoever listens to the events.
 */
#include "menu/inventory/ItemUpgradePopUp.h"

#include <string>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/save/GameSaveDataHelper.h"

namespace {

// Toggles the button's whole object, so a hidden button takes its child widgets with it.
void Show(const eng::Ref<BasicButton>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

void Tint(const eng::Ref<eng::Image>& image, glm::vec4 color) {
    if (image) image->SetColor(color);
}

// Clearing first keeps one click from firing several times after the pop-up has been filled
// repeatedly. It also drops listeners added from elsewhere, so other code should subscribe to the
// pop-up's events and not to these buttons.
void Replace(const eng::Ref<BasicButton>& button, eng::Delegate<> handler) {
    if (!button) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(handler));
}

}  // namespace

// Both lookups come before the first widget is touched, so a failed one leaves the pop-up exactly
// as it was. To refresh after a level change, call this again with the same item, since the record
// is not kept here.
void ItemUpgradePopUp::InitializeVisualsForItem_Universal(const std::shared_ptr<UniversalItemInPocket>& item,
                                                          ItemUpgradePopUpType type) {
    const CharacterSelectionTabConfigsHelper& helper = *CharacterSelectionTabConfigsHelper::Instance();
    // A null item ends up as a null kind, so the one check below covers a missing item, a missing
    // configuration and an unknown item.
    const auto kind = item && helper.ItemsConfig() ? helper.ItemsConfig()->GetItemConfig(*item) : nullptr;
    if (!kind) {
        eng::Log::Error("[###] CONFIG DATA IS MISSING POPUP IS ABORTED");
        return;
    }
    const auto data = helper.ItemsConfig()->CalculateSpecificItemConfig(*item);
    if (!data) {
        eng::Log::Error("[###] CAN NOT CALCULATE DATA FOR ITEM: " + eng::EnumToString(item->ItemType));
        return;
    }
    InitializeRarity(item->RarityType);
    if (_itemName) _itemName->SetText(kind->ItemName);
    if (_itemIcon) _itemIcon->SetSprite(kind->ItemIcon);
    if (_itemDescription) _itemDescription->SetText(kind->ItemDescription);
    // Levels show as stored: a new item reads "Level 0/" and its cap.
    if (_itemLevel_fullText)
        _itemLevel_fullText->SetText("Level " + std::to_string(item->Level) + "/" +
                                     std::to_string(data->ThisItemMaxLevel));
    if (_itemLevel_pinText) _itemLevel_pinText->SetText(std::to_string(item->Level));
    InitializeRequiredScrollWidget(data->UpgradePrice_Scroll);
    InitializeCurrencyPrice(data->UpgradePrice_Currency);
    if (_abilitiesWidget) _abilitiesWidget->Initialize(item);
    InitializeItemStat(data->ClaculatedStat);
    // The last argument is true at or above the cap: with a cap of 10, level 10 counts as the last
    // level, while level 9 still goes through the price check.
    SpecifyButtonsLayout(type, data->UpgradePrice_Currency, data->UpgradePrice_Scroll,
                         item->Level >= data->ThisItemMaxLevel);
    InitializeButtons();
}

// Missing rarity data ends only this step. The caller goes on with the other parts, and the label
// and tints keep their last look.
void ItemUpgradePopUp::InitializeRarity(RarityType rarity) {
    const auto& rarities = CharacterSelectionTabConfigsHelper::Instance()->RarityConfig();
    const auto data = rarities ? rarities->GetRarityConfigData(rarity) : nullptr;
    if (!data) {
        eng::Log::Error("[###] CONFIG DATA IS MISSING POPUP IS ABORTED");
        return;
    }
    if (_rarityLabel) _rarityLabel->SetText(data->RarityName);
    Tint(_rarityImage, data->RarityColor.ToColor());
    Tint(_itemBackground, data->RarityColor.ToColor());
    Tint(_levelPinBackground, data->RarityColor_Additional.ToColor());
    Tint(_itemBackgroundFrame, data->RarityColor_Additional.ToColor());
    Tint(_itemBackgroundShine, data->RarityColor_Additional.ToColor());
}

// The value is written before the visuals are looked up, so it does not depend on them.
void ItemUpgradePopUp::InitializeItemStat(const std::shared_ptr<ItemStatData>& stat) {
    if (!stat) return;
    if (_statValue) _statValue->SetText(std::to_string(stat->StatValue));
    const auto& visuals = CharacterSelectionTabConfigsHelper::Instance()->StatsVisuals();
    // A stat kind without display data keeps the last look; the value is still right.
    const auto look = visuals ? visuals->GetVisuals(stat->ItemStatType) : nullptr;
    if (!look) return;
    Tint(_statsBackground, look->StatBackgroundColor.ToColor());
    if (_statsIcon) _statsIcon->SetSprite(look->StatIcon);
}

void ItemUpgradePopUp::InitializeRequiredScrollWidget(const std::shared_ptr<ScrollPrice>& price) {
    if (_requiredScrollWidget) _requiredScrollWidget->Initialize(price);
}

void ItemUpgradePopUp::InitializeCurrencyPrice(const std::shared_ptr<CurrencyPrice>& price) {
    if (_requiredCurrencyWidget) _requiredCurrencyWidget->InitalizeWithPrice(price);
}

// Equip and remove exclude each other by the item's place, and the active and passive upgrade
// buttons exclude each other by cap and price. The pairs share their screen positions in the
// template, so showing both of a pair would stack them.
void ItemUpgradePopUp::SpecifyButtonsLayout(ItemUpgradePopUpType type,
                                            const std::shared_ptr<CurrencyPrice>& currencyPrice,
                                            const std::shared_ptr<ScrollPrice>& scrollPrice,
                                            bool isLastLevel) {
    Show(_equipButton, type == ItemUpgradePopUpType::ItemFromPocket);
    Show(_removeItemButton, type == ItemUpgradePopUpType::SlotDisplay);
    // At the cap the passive button is shown without looking at the prices or the save.
    if (isLastLevel) {
        Show(_priceButton_Active, false);
        Show(_priceButton_Passive, true);
        return;
    }
    Show(_priceButton_Active, false);
    Show(_priceButton_Passive, false);
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    // Every condition must hold for the active button: enough coins with too few scrolls still
    // gives the passive one. A missing save or a missing currency price counts as not affordable,
    // and the null checks come first because the calls after them need the save.
    const bool affordable = save != nullptr && currencyPrice && save->IsEnoughResources(currencyPrice) &&
                            save->CanAffordScrolls(scrollPrice);
    Show(affordable ? _priceButton_Active : _priceButton_Passive, true);
}

// Hidden buttons are bound too, so a later change of layout needs no new binding.
void ItemUpgradePopUp::InitializeButtons() {
    Replace(_priceButton_Active, eng::Delegate<>(this, &ItemUpgradePopUp::DetectClickOnUpgradeButton));
    Replace(_priceButton_Passive, eng::Delegate<>(this, &ItemUpgradePopUp::DetectClickOnPassiveButton));
    Replace(_closeButton, eng::Delegate<>(this, &ItemUpgradePopUp::TriggerClickOnCloseButton));
    Replace(_removeItemButton, eng::Delegate<>(this, &ItemUpgradePopUp::DetectRemoveItemClick));
    Replace(_equipButton, eng::Delegate<>(this, &ItemUpgradePopUp::DetectEquipClicked));
}

// The handlers only log and pass the click on. With no listener on the event, nothing else
// happens.
void ItemUpgradePopUp::DetectClickOnUpgradeButton() {
    eng::Log::Info("[###] DETECT CLICK -> UPGRADE");
    OnUpgradeClick.Invoke();
}

void ItemUpgradePopUp::DetectEquipClicked() {
    eng::Log::Info("[###] DETECT CLICK -> EQUIP");
    OnEquipClicked.Invoke();
}

void ItemUpgradePopUp::DetectRemoveItemClick() {
    eng::Log::Info("[###] DETECT CLICK -> REMOVE");
    OnRemoveItemClicked.Invoke();
}

void ItemUpgradePopUp::TriggerClickOnCloseButton() {
    eng::Log::Info("[###] DETECT CLICK -> CLOSE");
    TriggerCloseButtonClick.Invoke();
}

// Raises no event, so the owner does not hear about clicks on an upgrade that can't be bought.
void ItemUpgradePopUp::DetectClickOnPassiveButton() {
    eng::Log::Info("[###] DETECT CLICK ON PASSIVE BUTTON");
}
