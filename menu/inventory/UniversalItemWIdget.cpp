/*
 * Binds one pocket record to an item widget, drawing the icon from the item config and the colour
 * from the rarity config. Both lookups must succeed before any member changes, so a failed call
 * leaves the previous item in place.
 */
#include "menu/inventory/UniversalItemWIdget.h"

#include <string>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/Log.h"
#include "engine/serial/fields/EnumNames.h"

void UniversalItemWIdget::Initialize(std::shared_ptr<UniversalItemInPocket> record) {
    if (!record) return;
    const CharacterSelectionTabConfigsHelper& helper = *CharacterSelectionTabConfigsHelper::Instance();
    const auto kind = helper.ItemsConfig() ? helper.ItemsConfig()->GetItemConfig(*record) : nullptr;
    if (!kind) {
        eng::Log::Error("[###] ERROR! No config for item: " + eng::EnumToString(record->ItemType));
        return;
    }
    const auto rarity =
        helper.RarityConfig() ? helper.RarityConfig()->GetRarityConfigData(record->RarityType) : nullptr;
    if (!rarity) {
        eng::Log::Error("[###] ERROR! No rarity config for item: " + eng::EnumToString(record->RarityType));
        return;
    }
    // `record` is moved from here on, so later reads have to go through `_widgetData`.
    _widgetData = std::move(record);
    _itemCategory = kind->ItemCategory;
    if (_itemIcon) _itemIcon->SetSprite(kind->ItemIcon);
    if (_background) _background->SetColor(rarity->RarityColor.ToColor());
    if (_levelLabel) _levelLabel->SetText(std::to_string(_widgetData->Level));
    // Clearing first keeps a reused widget at one listener, so one press raises OnWidgetClicked
    // once.
    if (_widgetButton) {
        _widgetButton->RemoveAllListeners();
        _widgetButton->AddListener(eng::Delegate<>(this, &UniversalItemWIdget::DetectClickOnWidget));
    }
}
