/*
 * Modifier 1.5 with growth 0.25 at level 3 becomes 2.0, turning 100 into 200 when multiplying or
 * 102 when adding.
 */
#include "combat/items/ItemAbility.h"

float ItemAbility::ApplyAbilityModifier(float parameter, int abilityLevel) const {
    float value = Modifier;
    if (IsItemLevelRelated) {
        const float growth = ValueMultiplyerToLevel * static_cast<float>(abilityLevel - 1);
        value = value + growth;
    }
    return NeedMultiplyWithOriginalValue ? value * parameter : value + parameter;
}
