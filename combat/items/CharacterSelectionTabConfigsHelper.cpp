#include "combat/items/CharacterSelectionTabConfigsHelper.h"

void CharacterSelectionTabConfigsHelper::Initialize(
    std::shared_ptr<::HeroDataConfigCollection> heroDataConfigCollection,
    std::shared_ptr<ScrollConfigCollection> scrollConfigsCollection,
    std::shared_ptr<::RarityConfig> rarityConfig,
    std::shared_ptr<ItemsAbilitiesIconsConfig> itemsAbilitiesConfig,
    std::shared_ptr<UniversalItemsContainer> itemsConfig,
    std::shared_ptr<UniversalItemStatsConfig> statsVisuals,
    std::shared_ptr<AbilitiesTreesConfig> abilitiesTrees) {
    _heroDataConfigCollection = std::move(heroDataConfigCollection);
    _scrollConfigsCollection = std::move(scrollConfigsCollection);
    _rarityConfig = std::move(rarityConfig);
    _itemsAbilitiesConfig = std::move(itemsAbilitiesConfig);
    _itemsConfig = std::move(itemsConfig);
    _statsVisuals = std::move(statsVisuals);
    _abilitiesTrees = std::move(abilitiesTrees);
}
