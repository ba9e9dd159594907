/*
 * Looks up the card for an ability's type and level index and shows its icon; without a card the
 * previous icon stays.
 */
#include "level/wheel/SectorRewardWidget_Ability.h"

#include "combat/abilities/AbilitiesValidatorController.h"

void SectorRewardWidget_Ability::Initialize(const AbilityInPocketData& ability) {
    const AbilityInfoConfig* card = AbilitiesValidatorController::Instance()->GetAbilityCardInfo(
        ability.AbilityType, ability.AbilityLevelIndex);
    if (card != nullptr && _abilityIcon) _abilityIcon->SetSprite(card->CardIcon);
}
