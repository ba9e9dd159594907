/*
 * Plain data for one hero, readable in code through its members and by name through
 * DescribeFields. HeroStats::Compute starts from the Default_ numbers, then layers item stats,
 * item modifiers and talents on top, so these values are the hero's bare figures. The nested
 * records start out allocated rather than null.
 */
#pragma once

#include <memory>
#include <string>

#include "frame/audio/WeaponType.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/save/HeroType.h"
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
    // Copying a HeroDataConfig copies only the pointers, so both copies then share one movement,
    // ability and price record.
    std::shared_ptr<::MovementData> MovementData = std::make_shared<::MovementData>();
    std::shared_ptr<AbilityInPocketData> DefaultAbilityData = std::make_shared<AbilityInPocketData>();
    std::shared_ptr<CurrencyPrice> PurchasePrice = std::make_shared<CurrencyPrice>();
    bool IsAvailable = true;  // false: shown as coming soon
    // The hero can be bought only once the area CompleteAreaIndexToUnlock is unlocked.
    bool IsLimitByAreaProgress = false;
    int CompleteAreaIndexToUnlock = 0;

    // Calls the visitor once per member with a string key and a member pointer. The visitor must
    // accept every member type used here: enums, strings, numbers, bools and shared pointers. The
    // keys are separate literals, so renaming a member leaves its key unchanged, and a new member
    // stays invisible to visitors until it gets a line here.
    template <typename F>
    static void DescribeFields(F& field) {
        field("HeroType", &HeroDataConfig::HeroType);
        field("WeaponType", &HeroDataConfig::WeaponType);
        field("HeroName", &HeroDataConfig::HeroName);
        field("HeroIcon", &HeroDataConfig::HeroIcon);
        field("Description", &HeroDataConfig::Description);
        field("Default_HelathAmount", &HeroDataConfig::Default_HelathAmount);
        field("Default_Damage", &HeroDataConfig::Default_Damage);
        field("Default_MoveSpeed", &HeroDataConfig::Default_MoveSpeed);
        field("Default_FireCooldown", &HeroDataConfig::Default_FireCooldown);
        field("MovementData", &HeroDataConfig::MovementData);
        field("DefaultAbilityData", &HeroDataConfig::DefaultAbilityData);
        field("PurchasePrice", &HeroDataConfig::PurchasePrice);
        field("IsAvailable", &HeroDataConfig::IsAvailable);
        field("IsLimitByAreaProgress", &HeroDataConfig::IsLimitByAreaProgress);
        field("CompleteAreaIndexToUnlock", &HeroDataConfig::CompleteAreaIndexToUnlock);
    }
};
