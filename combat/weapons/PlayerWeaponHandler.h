#pragma once

#include <string>
#include <vector>

#include "combat/abilities/config/LifeDrainConfig.h"
#include "combat/abilities/config/MultipleArrowShootConfig.h"
#include "combat/abilities/config/RicochetMultiplicatorData.h"
#include "combat/units/buffs/WeaponBuffInPocket.h"
#include "combat/weapons/ShotRolls.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BasicEnemy;
class BasicWeapon;
class IWeaponHolder;

// The hero's automatic shooting: keeps the enemies in its sight trigger sorted, turns the hero to the
// nearest one that may be targeted, counts the cooldown down, starts the shot animation and plans volleys.
class PlayerWeaponHandler : public eng::Component {
public:
    static constexpr float CRUITICAL_DAMAGE_ORIGINAL_CHANCE = ShotRolls::CRUITICAL_DAMAGE_ORIGINAL_CHANCE;
    static constexpr float CRITICAL_HIT_MULTIPLYER = ShotRolls::CRITICAL_HIT_MULTIPLYER;

    // Template data: one weapon per weapon kind.
    std::vector<eng::Ref<BasicWeapon>> weapons;

    void Initialize(IWeaponHolder* player, int default_damagePoints, float default_coolDown);
    void StartWeaponUse();
    void UpdateBlockStatus(bool blockStatus) { _isBlocked = blockStatus; }
    void PauseWeaponHandler();
    void ResumeWeaponHandler();
    void TryToShoot();

    void TryToAddWeaponBuff(const WeaponBuffInPocket& weaponBuff);
    void IncreaseWeaponDamage(float multiplyer);
    void IncreaseWeaponSpeed(float multiplyer);
    void IncreaseCriticalChanceHit(float newCritChanceValue);
    void IncreaseRicochet(const RicochetMultiplicatorData& config);
    void IncreaseArrowsFromOneShot(const MultipleArrowShootConfig& config);
    void ApplyLifeDrain(const LifeDrainConfig& config);

    // Sight: enemies entering and leaving the trigger (also callable directly).
    void AddEnemyInSight(BasicEnemy* enemy);
    void RemoveEnemyFromSight(BasicEnemy* enemy);

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    BasicEnemy* ClosestTarget() const { return _closestTarget.Get(); }
    BasicWeapon* ActiveWeapon() const { return _activeWeapon.Get(); }
    const std::vector<eng::Ref<BasicEnemy>>& EnemiesInSight() const { return _enemiesInSight; }
    int WeaponDamage() const { return _playerWeaponDamage_final; }
    float FireCoolDown() const { return _fireCoolDown_final; }
    float CurrentShootCooldown() const { return _currentShootCooldown; }
    float CriticalChance() const { return _criticalDamageChance_final; }
    bool IsBlocked() const { return _isBlocked; }
    bool IsShootAnimationLaunched() const { return _isShootAnimationLaunched; }
    const std::vector<WeaponBuffInPocket>& WeaponBuffs() const { return _weaponBuffInPockets; }

    // The per-frame work, split so a benchmark can run it without the frame loop.
    void SortEnemiesByTarget();
    void TryToShootProjectile();

private:
    bool AnyTargetable() const;

    eng::Ref<BasicWeapon> _activeWeapon;
    IWeaponHolder* _player = nullptr;
    int _playerWeaponDamage_final = 0;
    int _playerWeaponDamage_original = 0;
    float _currentShootCooldown = 0.0f;
    float _fireCoolDown_original = 0.0f;
    float _fireCoolDown_final = 0.0f;
    std::vector<eng::Ref<BasicEnemy>> _enemiesInSight;
    std::vector<std::pair<float, BasicEnemy*>> _sortScratch;  // reused every frame: no allocation
    eng::Ref<BasicEnemy> _closestTarget;
    std::vector<WeaponBuffInPocket> _weaponBuffInPockets;
    float _criticalDamageChance_final = CRUITICAL_DAMAGE_ORIGINAL_CHANCE;
    float _criticalDamageChance_original = CRUITICAL_DAMAGE_ORIGINAL_CHANCE;
    MultipleArrowShootConfig _shootConfig;
    RicochetMultiplicatorData _ricochetConfig;
    bool _isBlocked = true;
    bool _isHandlerPaused = false;
    bool _isShootAnimationLaunched = false;
};
