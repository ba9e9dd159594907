#pragma once

#include <memory>
#include <vector>

#include "combat/heroes/HeroDataConfig.h"

// The heroes of the game.
class HeroDataConfigCollection {
public:
    std::vector<std::shared_ptr<HeroDataConfig>> AvailableHeroes;

    template <typename F>
    static void DescribeFields(F& field) {
        field("AvailableHeroes", &HeroDataConfigCollection::AvailableHeroes);
    }
};
