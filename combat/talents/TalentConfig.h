#pragma once

#include <memory>

#include "frame/save/CurrencyPrice.h"

// One talent of a rank; the hero applies the first positive increment only.
class TalentConfig {
public:
    int HP_Increment = 0;
    int SPEED_Increment = 0;  // not applied by the hero
    int DAMAGE_Increment = 0;
    std::shared_ptr<CurrencyPrice> PurchaseCost = std::make_shared<CurrencyPrice>();

    template <typename F>
    static void DescribeFields(F& field) {
        field("HP_Increment", &TalentConfig::HP_Increment);
        field("SPEED_Increment", &TalentConfig::SPEED_Increment);
        field("DAMAGE_Increment", &TalentConfig::DAMAGE_Increment);
        field("PurchaseCost", &TalentConfig::PurchaseCost);
    }
};
