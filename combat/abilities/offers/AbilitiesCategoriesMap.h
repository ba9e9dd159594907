#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "combat/abilities/offers/CategoryAbilities.h"
#include "combat/abilities/offers/PlayerLevelUpToAbilityMap.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/save/AbilityCardType.h"

// The card plan of the game scene: which categories the three cards of an in-run level-up come
// from, and which kinds each category holds. Read, never changed.
class AbilitiesCategoriesMap {
public:
    // The plan's file in the content folder.
    static constexpr const char* CONTENT_FILE = "AbilitiesCategoriesMap.json";

    AbilitiesCategoriesMap() = default;
    AbilitiesCategoriesMap(std::vector<PlayerLevelUpToAbilityMap> levelToMapData,
                           std::vector<CategoryAbilities> categoriesConfig)
        : _levelToMapData(std::move(levelToMapData)), _categoriesConfig(std::move(categoriesConfig)) {}

    // The first plan entry for the in-run level `playerLevelIndex`; null when the plan has none.
    const PlayerLevelUpToAbilityMap* GetAbilitiesMap(int playerLevelIndex) const;
    // The kinds of `type`: the first category entry's own list, or every kind but None when the
    // category has no entry.
    std::vector<AbilityCardType> GetAbilitiesForThisCategory(AbilityCategory type) const;

    // Every declared value of T in ascending value order, without those equal to `target`.
    template <eng::NamedEnum T>
    static std::vector<T> GetAllEnumValuesExcept(T target) {
        std::vector<T> values;
        for (const auto& entry : eng::EnumNames<T>::VALUES) {
            if (entry.Value != target) {
                values.push_back(entry.Value);
            }
        }
        std::sort(values.begin(), values.end());
        return values;
    }

    const std::vector<PlayerLevelUpToAbilityMap>& LevelToMapData() const { return _levelToMapData; }
    const std::vector<CategoryAbilities>& CategoriesConfig() const { return _categoriesConfig; }

    template <typename F>
    static void DescribeFields(F& field) {
        field("_levelToMapData", &AbilitiesCategoriesMap::_levelToMapData);
        field("_categoriesConfig", &AbilitiesCategoriesMap::_categoriesConfig);
    }

private:
    std::vector<PlayerLevelUpToAbilityMap> _levelToMapData;
    std::vector<CategoryAbilities> _categoriesConfig;
};
