#pragma once

#include <memory>
#include <string>

#include "frame/save/AbilityInPocketData.h"
#include "frame/save/HeroType.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/audio/WeaponType.h"
#include "movement/MovementData.h"

// One hero: looks, level-start stats, movement tuning, own ability and sale rule.
class HeroDataConfig {
public:
    ::HeroType HeroType = ::HeroType::Archer;
    ::WeaponType WeaponType = ::WeaponType::Bow;
    std::string HeroName;
    std::string HeroIcon;  // sprite name
    std::string Description;
    int Default_HelathAmount = 0;
    int Default_Damage = 0;
    float Default_MoveSpeed = 0.0f;
    float Default_FireCooldown = 0.0f;  // seconds between two shots
    std::shared_ptr<::MovementData> MovementData = std::make_shared<::MovementData>();
    std::shared_ptr<AbilityInPocketData> DefaultAbilityData = std::make_shared<AbilityInPocketData>();
    std::shared_ptr<CurrencyPrice> PurchasePrice = std::make_shared<CurrencyPrice>();
    bool IsAvailable = true;  // false: shown as coming soon
    // The hero can be bought only once the area CompleteAreaIndexToUnlock is unlocked.
    bool IsLimitByAreaProgress = false;
    int CompleteAreaIndexToUnlock = 0;
};
