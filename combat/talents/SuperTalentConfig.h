#pragma once

#include <memory>

#include "frame/save/CurrencyPrice.h"
#include "combat/talents/SuperTalentType.h"

// The super talent of a rank.
class SuperTalentConfig {
public:
    ::SuperTalentType SuperTalentType = ::SuperTalentType::None;
    std::shared_ptr<CurrencyPrice> PurchaseCost = std::make_shared<CurrencyPrice>();
};
