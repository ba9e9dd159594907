#pragma once

#include <memory>
#include <vector>

#include "combat/heroes/HeroDataConfig.h"

// The heroes of the game.
class HeroDataConfigCollection {
public:
    std::vector<std::shared_ptr<HeroDataConfig>> AvailableHeroes;

    // The first hero of `heroType`, or null.
    std::shared_ptr<HeroDataConfig> GetHeroConfigByType(HeroType heroType) const {
        for (const auto& hero : AvailableHeroes)
            if (hero && hero->HeroType == heroType) return hero;
        return nullptr;
    }
    // The type of every hero, in list order.
    std::vector<HeroType> GetAllSupportedHeroTypes() const {
        std::vector<HeroType> types;
        for (const auto& hero : AvailableHeroes)
            if (hero) types.push_back(hero->HeroType);
        return types;
    }

    template <typename F>
    static void DescribeFields(F& field) {
        field("AvailableHeroes", &HeroDataConfigCollection::AvailableHeroes);
    }
};
