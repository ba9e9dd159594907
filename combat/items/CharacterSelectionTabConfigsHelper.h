#pragma once

#include <memory>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/items/ItemsAbilitiesIconsConfig.h"
#include "combat/items/RarityConfig.h"
#include "combat/items/ScrollConfigCollection.h"
#include "combat/items/UniversalItemStatsConfig.h"
#include "combat/items/UniversalItemsContainer.h"
#include "frame/singletons/PersistantSingleton.h"

// Hero, item, rarity and scroll data for the menus, kept for the whole run.
class CharacterSelectionTabConfigsHelper : public PersistantSingleton<CharacterSelectionTabConfigsHelper> {
public:
    // Keeps the seven assets (shared with the container) for later queries.
    void Initialize(std::shared_ptr<::HeroDataConfigCollection> heroDataConfigCollection,
                    std::shared_ptr<ScrollConfigCollection> scrollConfigsCollection,
                    std::shared_ptr<::RarityConfig> rarityConfig,
                    std::shared_ptr<ItemsAbilitiesIconsConfig> itemsAbilitiesConfig,
                    std::shared_ptr<UniversalItemsContainer> itemsConfig,
                    std::shared_ptr<UniversalItemStatsConfig> statsVisuals,
                    std::shared_ptr<AbilitiesTreesConfig> abilitiesTrees);

    const std::shared_ptr<::HeroDataConfigCollection>& HeroDataConfigCollection() const {
        return _heroDataConfigCollection;
    }
    const std::shared_ptr<ScrollConfigCollection>& ScrollConfigsCollection() const {
        return _scrollConfigsCollection;
    }
    const std::shared_ptr<::RarityConfig>& RarityConfig() const { return _rarityConfig; }
    const std::shared_ptr<ItemsAbilitiesIconsConfig>& ItemsAbilitiesConfig() const {
        return _itemsAbilitiesConfig;
    }
    const std::shared_ptr<UniversalItemsContainer>& ItemsConfig() const { return _itemsConfig; }
    const std::shared_ptr<UniversalItemStatsConfig>& StatsVisuals() const { return _statsVisuals; }
    const std::shared_ptr<AbilitiesTreesConfig>& AbilitiesTrees() const { return _abilitiesTrees; }

private:
    std::shared_ptr<::HeroDataConfigCollection> _heroDataConfigCollection;
    std::shared_ptr<ScrollConfigCollection> _scrollConfigsCollection;
    std::shared_ptr<::RarityConfig> _rarityConfig;
    std::shared_ptr<ItemsAbilitiesIconsConfig> _itemsAbilitiesConfig;
    std::shared_ptr<UniversalItemsContainer> _itemsConfig;
    std::shared_ptr<UniversalItemStatsConfig> _statsVisuals;
    std::shared_ptr<AbilitiesTreesConfig> _abilitiesTrees;
};
