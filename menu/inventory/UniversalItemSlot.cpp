/*
 * Switches an equipment slot between two looks, the empty default one and the one of an equipped
 * item. Initialize checks the record, its configuration and its rarity before changing anything,
 * and each failure falls back to ShowDefault. A slot therefore never shows a mix of an old item
 * and a new one.
 */
#include "menu/inventory/UniversalItemSlot.h"

#include <string>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/logging/CustomLogger.h"

// Forgets the item but leaves the slot's category alone, so an emptied slot still has one.
void UniversalItemSlot::ShowDefault() {
    _itemData = nullptr;
    if (_slotIcon_Default) _slotIcon_Default->SetActive(true);
    if (_slotBackground_Default) _slotBackground_Default->SetActive(true);
    if (_slotIcon_Correct) _slotIcon_Correct->GetGameObject().SetActive(false);
    if (_slotBackground_Correct) _slotBackground_Correct->GetGameObject().SetActive(false);
    if (_levelPin) _levelPin->SetActive(false);
}

void UniversalItemSlot::Initialize(std::shared_ptr<UniversalItemInPocket> record) {
    // In the empty cases the button keeps its listener, so a click on an emptied slot still reaches the tab.
    if (!record) {
        CustomLogger::LogUI("Try to initialize universal item SLOT with empty data. Aborted");
        ShowDefault();
        return;
    }
    const CharacterSelectionTabConfigsHelper& helper = *CharacterSelectionTabConfigsHelper::Instance();
    const auto kind = helper.ItemsConfig() ? helper.ItemsConfig()->GetItemConfig(*record) : nullptr;
    if (!kind) {
        CustomLogger::LogError("Initialize slot with not supported item. Aborted");
        ShowDefault();
        return;
    }
    const auto rarity =
        helper.RarityConfig() ? helper.RarityConfig()->GetRarityConfigData(record->RarityType) : nullptr;
    // Rarity is required here, because the filled background takes its colour from it.
    if (!rarity) {
        CustomLogger::LogError("Missing rarity data: + " + eng::EnumToString(record->RarityType) +
                               ". Aborted.");
        ShowDefault();
        return;
    }
    if (_slotIcon_Default) _slotIcon_Default->SetActive(false);
    if (_slotBackground_Default) _slotBackground_Default->SetActive(false);
    if (_slotIcon_Correct) _slotIcon_Correct->GetGameObject().SetActive(true);
    if (_slotBackground_Correct) _slotBackground_Correct->GetGameObject().SetActive(true);
    // The record is moved only after its last use as a parameter; the level below is read from the
    // field.
    _itemData = std::move(record);
    _itemCategory = kind->ItemCategory;
    if (_slotIcon_Correct) _slotIcon_Correct->SetSprite(kind->ItemIcon);
    if (_slotBackground_Correct) _slotBackground_Correct->SetColor(rarity->RarityColor.ToColor());
    if (_levelPin) _levelPin->SetActive(true);
    if (_levelLabel) _levelLabel->SetText(std::to_string(_itemData->Level));
    if (_thisSlotButton) {
        // Clearing first keeps one listener per button however often the slot is filled. The event
        // is raised through the slot at click time, so listeners added to it later are reached as
        // well.
        _thisSlotButton->RemoveAllListeners();
        _thisSlotButton->AddListener(eng::Delegate<>(*this, [this] { OnWidgetClicked.Invoke(); }));
    }
}
