#include "combat/talents/TalentIconsConfig.h"

namespace {

enum class TalentKind { Damage, Health, Speed, None };

// The first positive increment wins, in the order damage, health, speed. With DAMAGE 5 and HP 10
// the result is Damage with 5, and the health is ignored. Zero and negative values don't count.
// The amount is written on every path.
TalentKind KindOf(const TalentConfig& talent, int& amount) {
    if (talent.DAMAGE_Increment > 0) {
        amount = talent.DAMAGE_Increment;
        return TalentKind::Damage;
    }
    if (talent.HP_Increment > 0) {
        amount = talent.HP_Increment;
        return TalentKind::Health;
    }
    if (talent.SPEED_Increment > 0) {
        amount = talent.SPEED_Increment;
        return TalentKind::Speed;
    }
    amount = 0;
    return TalentKind::None;
}

}  // namespace

// Returns a reference to a member, so it's valid only as long as this config lives.
const std::string& TalentIconsConfig::GetTalentIcon(const TalentConfig& talent) const {
    int amount = 0;
    switch (KindOf(talent, amount)) {
        case TalentKind::Damage:
            return _damageTalentIcon;
        case TalentKind::Health:
            return _healthTalentIcon;
        case TalentKind::Speed:
            return _speedTalentIcon;
        case TalentKind::None:
            break;
    }
    return _defaultSprite;
}

std::string TalentIconsConfig::GetTalentDescription(const TalentConfig& talent) const {
    int amount = 0;
    switch (KindOf(talent, amount)) {
        case TalentKind::Damage:
            return "+" + std::to_string(amount) + " DAMAGE";
        case TalentKind::Health:
            return "+" + std::to_string(amount) + " HEALTH";
        case TalentKind::Speed:
            return "+" + std::to_string(amount) + " SPEED";
        case TalentKind::None:
            break;
    }
    return "???";
}

// The short form, without the stat's name: HP 10 alone gives "+10".
std::string TalentIconsConfig::GetTalentIncomeDescription(const TalentConfig& talent) const {
    int amount = 0;
    if (KindOf(talent, amount) == TalentKind::None) return "???";
    return "+" + std::to_string(amount);
}

const std::string& TalentIconsConfig::GetSuperTalentIcon(const SuperTalentConfig& talent) const {
    switch (talent.SuperTalentType) {
        case SuperTalentType::Barricade:
            return barricadeIcon;
        case SuperTalentType::FreeTalentOnStart:
            return freeTalentOnStartIcon;
        case SuperTalentType::HealAfterAbilityIncome:
            return healAfterAbilityIncomeIcon;
        case SuperTalentType::None:
            break;
    }
    // Also reached by a value outside the enum, which matches no case.
    return _defaultSuperTalentSprite;
}

std::string TalentIconsConfig::GetSuperTalentDescription(const SuperTalentConfig& talent) const {
    switch (talent.SuperTalentType) {
        case SuperTalentType::Barricade:
            // Uses the name from the enum's table, so renaming it there changes this text; the
            // other two are written out here.
            return ToString(SuperTalentType::Barricade);
        case SuperTalentType::FreeTalentOnStart:
            return "Free Talent On Start";
        case SuperTalentType::HealAfterAbilityIncome:
            return "Heal After Ability Pick";
        case SuperTalentType::None:
            break;
    }
    return "???";
}
