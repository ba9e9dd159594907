#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/items/ItemStatData.h"
#include "combat/items/ItemsAbilitiesIconsConfig.h"
#include "combat/items/RarityConfig.h"
#include "combat/items/RarityRelated_UniversalItemAbility.h"
#include "combat/items/ResultItemInfo.h"
#include "combat/items/ScrollConfigCollection.h"
#include "combat/items/UniversalItemStatsConfig.h"
#include "combat/items/UniversalItemsContainer.h"
#include "frame/singletons/PersistantSingleton.h"

class UniversalItemInPocket;

// Hero, item, rarity and scroll data for the menus and the level, kept for the whole run. Every
// stat and modifier query reads the equipped slots of the loaded save at that moment.
class CharacterSelectionTabConfigsHelper : public PersistantSingleton<CharacterSelectionTabConfigsHelper> {
public:
    using ResultItemInfo = ::ResultItemInfo;
    using AbilityCondition = std::function<bool(const RarityRelated_UniversalItemAbility&)>;

    // Keeps the seven assets (shared with the container) for later queries.
    void Initialize(std::shared_ptr<::HeroDataConfigCollection> heroDataConfigCollection,
                    std::shared_ptr<ScrollConfigCollection> scrollConfigsCollection,
                    std::shared_ptr<::RarityConfig> rarityConfig,
                    std::shared_ptr<ItemsAbilitiesIconsConfig> itemsAbilitiesConfig,
                    std::shared_ptr<UniversalItemsContainer> itemsConfig,
                    std::shared_ptr<UniversalItemStatsConfig> statsVisuals,
                    std::shared_ptr<AbilitiesTreesConfig> abilitiesTrees);

    // The summed stats of the equipped items, one entry per stat type in the order first met.
    std::vector<std::shared_ptr<ItemStatData>> CalculateEquippedItemsStatsIncome() const;

    int UpdateWithItemsAbilityLogic_Health(int value) const;
    int UpdateWithItemsAbilityLogic_Damage(int value) const;
    float UpdateWithItemsAbilityLogic_MoveSpeed(float value) const;
    float UpdateWithItemsAbilityLogic_ReloadTime(float value) const;
    float UpdateWithItemsAbilityLogic_Coins(float value) const;
    float UpdateWithItemsAbilityLogic_ElectricShot(float value) const;
    float UpdateWithItemsAbilityLogic_FireShot(float value) const;

    // `value` changed by the equipped items' abilities that meet `condition`.
    int TryToAddItemAbilityLogic(int value, const AbilityCondition& condition) const;
    float TryToAddItemAbilityLogic(float value, const AbilityCondition& condition) const;
    // The contributions of the four equipped slots (Armour, Weapon, Amulet, Boots). The name is in
    // parentheses so that a test framework's TEST macro leaves it alone.
    ResultItemInfo(TEST)(const AbilityCondition& condition) const;
    // The contributions of one item's abilities; zeros for an empty slot or an unknown kind.
    ResultItemInfo TryToApplyItemAbility_Universal(const std::shared_ptr<UniversalItemInPocket>& item,
                                                   const AbilityCondition& condition) const;
    // One ability's contribution; zeros when missing or the item's rarity is below the ability's.
    ResultItemInfo UpdateValueWithItemsAbility(
        const std::shared_ptr<RarityRelated_UniversalItemAbility>& ability, RarityType itemRarity,
        int itemLevel) const;

    static bool IsHealthIncrease(const RarityRelated_UniversalItemAbility& ability);
    static bool IsSpeedIncrease(const RarityRelated_UniversalItemAbility& ability);
    static bool IsReloadTime(const RarityRelated_UniversalItemAbility& ability);
    static bool IsCoinsMultiplayer(const RarityRelated_UniversalItemAbility& ability);
    static bool IsDamageIncrease(const RarityRelated_UniversalItemAbility& ability);
    static bool IsElectricShot(const RarityRelated_UniversalItemAbility& ability);
    static bool IsFireShot(const RarityRelated_UniversalItemAbility& ability);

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
    // The four equipment slots of the loaded save, in the order Armour, Weapon, Amulet, Boots.
    std::vector<std::shared_ptr<UniversalItemInPocket>> EquippedSlots() const;
    // 1 plus the summed excess factors, or 1 (logged) when the reductions reach 100 %.
    static float ScaleFactor(const ResultItemInfo& summed);

    std::shared_ptr<::HeroDataConfigCollection> _heroDataConfigCollection;
    std::shared_ptr<ScrollConfigCollection> _scrollConfigsCollection;
    std::shared_ptr<::RarityConfig> _rarityConfig;
    std::shared_ptr<ItemsAbilitiesIconsConfig> _itemsAbilitiesConfig;
    std::shared_ptr<UniversalItemsContainer> _itemsConfig;
    std::shared_ptr<UniversalItemStatsConfig> _statsVisuals;
    std::shared_ptr<AbilitiesTreesConfig> _abilitiesTrees;
};
