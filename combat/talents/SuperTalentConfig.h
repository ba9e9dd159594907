/*
 * Pairs a super talent with its price and names both fields to a visitor passed in by the caller.
 */
#pragma once

#include <memory>

#include "combat/talents/SuperTalentType.h"
#include "frame/save/CurrencyPrice.h"

// The super talent of a rank.
class SuperTalentConfig {
public:
    ::SuperTalentType SuperTalentType = ::SuperTalentType::None;
    // Made for each new config, so it isn't null by default; a copied config shares the same price
    // object.
    std::shared_ptr<CurrencyPrice> PurchaseCost = std::make_shared<CurrencyPrice>();

    template <typename F>
    static void DescribeFields(F& field) {
        field("SuperTalentType", &SuperTalentConfig::SuperTalentType);
        field("PurchaseCost", &SuperTalentConfig::PurchaseCost);
    }
};
