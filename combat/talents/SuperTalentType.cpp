#include "combat/talents/SuperTalentType.h"

std::string ToString(SuperTalentType type) {
    switch (type) {
        case SuperTalentType::None:
            return "None";
        case SuperTalentType::Barricade:
            return "Barricade";
        case SuperTalentType::FreeTalentOnStart:
            return "FreeTalentOnStart";
        case SuperTalentType::HealAfterAbilityIncome:
            return "HealAfterAbilityIncome";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
