/*
 * Resolves an item's configuration and that of its rarity, and touches the images only when both
 * are found, so a failed look-up never puts a new icon on old colours. Bounce hands the content
 * and its shine to PrizeBounce.
 */
#include "level/wheel/SectorRewardWidget_Item.h"

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/Log.h"
#include "engine/serial/fields/EnumNames.h"
#include "level/wheel/PrizeBounce.h"

void SectorRewardWidget_Item::Initialize(const UniversalItemInPocket& item) {
    CharacterSelectionTabConfigsHelper* helper = CharacterSelectionTabConfigsHelper::Instance();
    // A missing items collection and an item without an entry both end as null and share the error
    // below.
    const std::shared_ptr<UniversalItem> config =
        helper->ItemsConfig() != nullptr ? helper->ItemsConfig()->GetItemConfig(item) : nullptr;
    if (config == nullptr) {
        eng::Log::Error("[###] ERROR! No config for item: " + eng::EnumToString(item.ItemType));
        return;
    }
    const std::shared_ptr<RarityConfigData> rarity =
        helper->RarityConfig() != nullptr ? helper->RarityConfig()->GetRarityConfigData(item.RarityType)
                                          : nullptr;
    if (rarity == nullptr) {
        eng::Log::Error("[###] ERROR! No rarity config for item: " + eng::EnumToString(item.RarityType));
        return;
    }
    // The icon depends on the item alone, the frame and shine on its rarity alone.
    if (_itemIcon) _itemIcon->SetSprite(config->ItemIcon);
    if (_backgroundFrame) _backgroundFrame->SetColor(rarity->RarityColor.ToColor());
    if (_shineImage) _shineImage->SetColor(rarity->RarityColor_Additional.ToColor());
}

void SectorRewardWidget_Item::Bounce() {
    if (content) PrizeBounce::Bounce(*content, shiny.Get());
}
