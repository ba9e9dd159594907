/*
 * Settles the outcome of a hit from values passed in, drawing no random numbers and keeping no
 * state.
 */
#include "combat/weapons/ShotRolls.h"

#include "combat/abilities/config/LifeDrainConfig.h"

ImpactOutcome ShotRolls::ResolveImpact(int damagePoints, float criticalChance, float roll,
                                       const LifeDrainConfig* lifeDrain) {
    ImpactOutcome outcome;
    // With 101 damage and a chance of 0.03, a roll of 0.02 is critical and gives 181, truncated
    // from 181.8. A drain multiplier of 0.1 would then return 18 health.
    outcome.IsCritical = criticalChance >= roll;
    outcome.DamagePoints = outcome.IsCritical
                               ? static_cast<int>(static_cast<float>(damagePoints) * CRITICAL_HIT_MULTIPLYER)
                               : damagePoints;
    if (lifeDrain != nullptr && roll <= lifeDrain->ChanceToProk) {
        outcome.LifeDrainProcked = true;
        // From the damage after the critical factor.
        outcome.LifeDrainHealth = static_cast<int>(lifeDrain->DamageMultiplyerToPlayerHealth *
                                                   static_cast<float>(outcome.DamagePoints));
    }
    return outcome;
}

bool ShotRolls::HeadShotKills(int healthCurrent, int healthMax, float healthPercentRequiredToProk) {
    // A unit without a maximum has nothing left to protect.
    const float fraction =
        healthMax > 0 ? static_cast<float>(healthCurrent) / static_cast<float>(healthMax) : 0.0f;
    // The threshold itself counts: 25 of 100 health against 0.25 kills, 26 does not.
    return fraction <= healthPercentRequiredToProk;
}
