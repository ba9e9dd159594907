#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "combat/abilities/config/AbilityTree_Config.h"
#include "frame/save/AbilityCardType.h"

// Card texts of every ability kind and level: one card tree per kind.
class AbilitiesTreesConfig {
public:
    AbilitiesTreesConfig() = default;
    explicit AbilitiesTreesConfig(std::vector<std::shared_ptr<AbilityTree_Config>> trees)
        : _availableAbilityTreesConfigs(std::move(trees)) {}

    // The first tree of `cardType` in list order; null when there is none.
    const AbilityTree_Config* GetAbilityTreeByType(AbilityCardType cardType) const;

    const std::vector<std::shared_ptr<AbilityTree_Config>>& AvailableAbilityTreesConfigs() const {
        return _availableAbilityTreesConfigs;
    }

    template <typename F>
    static void DescribeFields(F& field) {
        field("_availableAbilityTreesConfigs", &AbilitiesTreesConfig::_availableAbilityTreesConfigs);
    }

private:
    std::vector<std::shared_ptr<AbilityTree_Config>> _availableAbilityTreesConfigs;
};
