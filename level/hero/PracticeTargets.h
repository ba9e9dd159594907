#pragma once

#include "combat/units/BasicEnemy.h"

// A standing enemy for the hero to shoot at: takes hits, shows its bar and labels, dies, and never moves.
class PracticeTarget : public BasicEnemy {
public:
    void LaunchAdditionalActions_Pause() override {}
    void LaunchAdditionalActions_Resume() override {}
    void UpdateMaxSpeed(float /*speedMultiplyer*/) override {}
    void TryToApplyKnockback(const ElectrickShotConfig& /*config*/) override {}
    void ReturnbOriginalSpeed() override {}
};

// Developer setting for trying the hero's weapons and looks in the game scene without waiting for a wave:
// WW_PRACTICE_TARGETS=<n> stands n enemies (1 to 12) of several kinds on the field in front of the wall.
class PracticeTargets {
public:
    static constexpr int MAX_TARGETS = 12;
    static constexpr int TARGET_HEALTH = 60;

    // The count asked for by the environment; 0 when unset or not a number.
    static int CountFromEnvironment();
    // Stands `count` targets (at most MAX_TARGETS) in rows in front of `heroX`.
    static void Spawn(int count, float heroX);
};
