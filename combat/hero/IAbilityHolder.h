#pragma once

class PlayerWeaponHandler;
class PlayerShieldHandler;
class CircleBladeHandler;

// The parts of the hero that owned abilities change.
class IAbilityHolder {
public:
    virtual ~IAbilityHolder() = default;
    virtual PlayerWeaponHandler* WeaponHandler() = 0;
    virtual PlayerShieldHandler* ShieldHandler() = 0;
    virtual CircleBladeHandler* BladeHandler() = 0;
    virtual void IncreasePlayerHP(float multiplyer) = 0;
    virtual void IncreasePlayerSpeed(float moveSpeedMultiplyer) = 0;
    virtual void SetWallClimbTimeMultiplyer(float climbTimeMultiplyer) = 0;
    virtual void PlayAbilitiesParticles() = 0;
};

// The level's side of the wall, barricade and coins abilities.
class ILevelAbilityTarget {
public:
    virtual ~ILevelAbilityTarget() = default;
    virtual void TryToImproveWallToLevel(int levelIndex, bool withParticles) = 0;
    virtual void TryToApplyBarricade(int levelIndex, bool withParticles) = 0;
    virtual void AddAbilityCoinsIncome(int coins) = 0;
};
