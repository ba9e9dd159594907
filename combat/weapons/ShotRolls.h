#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class LifeDrainConfig;

// What one arrow's arrival does to its enemy and to the hero, from one roll.
struct ImpactOutcome {
    int DamagePoints = 0;
    bool IsCritical = false;
    bool LifeDrainProcked = false;
    int LifeDrainHealth = 0;  // health given back to the hero when the drain procs
};

// The random rules of the hero's shots, with the rolls passed in so each rule can be pinned.
class ShotRolls {
public:
    static constexpr float CRUITICAL_DAMAGE_ORIGINAL_CHANCE = 0.03f;
    static constexpr float CRITICAL_HIT_MULTIPLYER = 1.8f;

    // One roll serves both the critical test and the life-drain test, so the two are not independent.
    // A roll equal to the chance succeeds.
    static ImpactOutcome ResolveImpact(int damagePoints, float criticalChance, float roll,
                                       const LifeDrainConfig* lifeDrain);

    // Buffs whose chance is at least the roll are the candidates; `pick` draws one of them uniformly
    // (it gets the candidate count and returns an index below it). Returns the buff's index in `chances`.
    template <typename Pick>
    static std::optional<std::size_t> PickBuff(const std::vector<float>& chances, float roll, Pick&& pick) {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < chances.size(); ++i)
            if (chances[i] >= roll) candidates.push_back(i);
        if (candidates.empty()) return std::nullopt;
        const int drawn = pick(static_cast<int>(candidates.size()));
        const std::size_t index = drawn < 0 ? 0 : static_cast<std::size_t>(drawn);
        return candidates[index < candidates.size() ? index : candidates.size() - 1];
    }

    // The head shot kills outright only at or below its share of the enemy's health.
    static bool HeadShotKills(int healthCurrent, int healthMax, float healthPercentRequiredToProk);
};
