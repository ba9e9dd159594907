/*
 * Answers questions about owned items from the list of item kinds. FindKind is the common lookup;
 * on top of it, one path computes an item's prices, stat and level cap from its rarity and level,
 * and another creates a new item with a random rarity. Both paths return null when config data is
 * lacking.
 */
#include "combat/items/UniversalItemsContainer.h"

#include <algorithm>

#include "combat/items/ItemsLevelRelatedCalculator.h"
#include "frame/extensions/RandomElementFromList.h"
#include "frame/save/UniversalItemInPocket.h"

std::shared_ptr<UniversalItem> UniversalItemsContainer::FindKind(ItemType itemType) const {
    for (const auto& entry : AllItems) {
        if (entry != nullptr && entry->ItemType == itemType) return entry;
    }
    return nullptr;
}

std::shared_ptr<UniversalItem> UniversalItemsContainer::GetItemConfig(
    const UniversalItemInPocket& item) const {
    return FindKind(item.ItemType);
}

std::shared_ptr<SpecificItemData> UniversalItemsContainer::CalculateSpecificItemConfig(
    const UniversalItemInPocket& item) const {
    const std::shared_ptr<UniversalItem> kind = GetItemConfig(item);
    if (kind == nullptr) return nullptr;
    const std::shared_ptr<RarityRelatedData> rarity = kind->GetRarityInfo(item.RarityType);
    if (rarity == nullptr) return nullptr;
    auto data = std::make_shared<SpecificItemData>();
    // A null price in the config becomes a default one, so the result's price pointers are always
    // set once rarity data is found.
    data->UpgradePrice_Currency = ItemsLevelRelatedCalculator::GetCorrectPrice_Currency(
        rarity->ForEachLevelMultiplyer_Coins,
        rarity->UpgradePrice_Currency ? *rarity->UpgradePrice_Currency : CurrencyPrice{}, item.Level);
    data->UpgradePrice_Scroll = ItemsLevelRelatedCalculator::GetCorrectScrollPrice(
        rarity->ForEachLevelMultiplyer_ScrollPrice,
        rarity->UpgradePrice_Scroll ? *rarity->UpgradePrice_Scroll : ScrollPrice{}, item.Level);
    // Copied as is: the level is not clamped to this cap, so the prices and stat follow whatever
    // level the item has.
    data->ThisItemMaxLevel = rarity->MaxLevel;
    const ItemStatData baseStat = kind->ItemStatData ? *kind->ItemStatData : ItemStatData{};
    data->ClaculatedStat = std::make_shared<ItemStatData>();
    data->ClaculatedStat->ItemStatType = baseStat.ItemStatType;
    // The integer overload applies, so the stat is truncated: base 5 with factor 1.5 at level 3
    // gives 22.5, stored as 22.
    data->ClaculatedStat->StatValue = ItemsLevelRelatedCalculator::GetLevelRelatedValue(
        rarity->EachItemLevelMultiplyer_Stat, baseStat.StatValue, item.Level);
    return data;
}

std::shared_ptr<UniversalItemInPocket> UniversalItemsContainer::RandomizeItemByType(ItemType itemType) const {
    const std::shared_ptr<UniversalItem> kind = FindKind(itemType);
    if (kind == nullptr) return nullptr;
    // Draw among the rarities the kind has, so a reward never lands on a rarity without data.
    std::vector<RarityType> present;
    // Each rarity is taken once, so a duplicate entry in the config does not raise its odds.
    for (const auto& entry : kind->RarityRelatedData) {
        if (entry != nullptr &&
            std::find(present.begin(), present.end(), entry->RarityType) == present.end()) {
            present.push_back(entry->RarityType);
        }
    }
    // The random pick needs at least one candidate, so an empty list ends here.
    if (present.empty()) return nullptr;
    // Sorting makes the candidate order independent of the order of the config entries.
    std::sort(present.begin(), present.end());
    auto item = std::make_shared<UniversalItemInPocket>();
    item->ItemType = itemType;
    item->Level = 0;
    item->RarityType = RandomElementFromList::GetRandomElement(present);
    return item;
}
