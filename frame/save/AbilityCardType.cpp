#include "frame/save/AbilityCardType.h"

std::string ToString(AbilityCardType type) {
    switch (type) {
        case AbilityCardType::None:
            return "None";
        case AbilityCardType::ToxicArrow:
            return "ToxicArrow";
        case AbilityCardType::FrostArrow:
            return "FrostArrow";
        case AbilityCardType::FireArrow:
            return "FireArrow";
        case AbilityCardType::IncreaseFireSpeed:
            return "IncreaseFireSpeed";
        case AbilityCardType::IncreasePlayerMaxHP:
            return "IncreasePlayerMaxHP";
        case AbilityCardType::IncreasePlayerDamage:
            return "IncreasePlayerDamage";
        case AbilityCardType::IncreaseCriticalHitChance:
            return "IncreaseCriticalHitChance";
        case AbilityCardType::PlayerShield:
            return "PlayerShield";
        case AbilityCardType::WallsImprovement:
            return "WallsImprovement";
        case AbilityCardType::Ricochet:
            return "Ricochet";
        case AbilityCardType::MultipleArrows:
            return "MultipleArrows";
        case AbilityCardType::MoveSpeed:
            return "MoveSpeed";
        case AbilityCardType::LifeDrain:
            return "LifeDrain";
        case AbilityCardType::CoinsIncome:
            return "CoinsIncome";
        case AbilityCardType::CircleBlade:
            return "CircleBlade";
        case AbilityCardType::ElectricPushBack:
            return "ElectricPushBack";
        case AbilityCardType::ExplosionShot:
            return "ExplosionShot";
        case AbilityCardType::Headshot:
            return "Headshot";
        case AbilityCardType::Barricade:
            return "Barricade";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
