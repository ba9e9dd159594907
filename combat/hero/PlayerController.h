#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "combat/abilities/config/CircleBladeConfig.h"
#include "combat/abilities/config/LifeDrainConfig.h"
#include "combat/abilities/config/MultipleArrowShootConfig.h"
#include "combat/abilities/config/RicochetMultiplicatorData.h"
#include "combat/abilities/config/ShieldAbilityConfig.h"
#include "combat/hero/IAbilityHolder.h"
#include "combat/hero/IAnimatedHero.h"
#include "combat/units/BasicAliveUnit.h"
#include "combat/weapons/IWeaponHolder.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/AbilityInPocketData.h"
#include "movement/mover/IRunAnimationReceiver.h"

class CharacterDirectionMovement;
class CircleBladeHandler;
class HealthBarHandler;
class HeroDataConfig;
class HeroStats;
class PlayerAbilitiesHandler;
class PlayerAnimationsHandler;
class PlayerShieldHandler;
class PlayerSkinsHandler;
class PlayerWeaponHandler;
class SoundsHandler_Player;
class TalentsXP_ConfigsContainer;
class VisualsHandler_Player;

// The hero's hub: its level-start stats from the hero, the equipped items and the bought talents; damage
// through the shield, death and revive; the cooperative pause; and the forwards that the weapon, the
// animations and the abilities reach the hero's parts through.
class PlayerController : public BasicAliveUnit,
                         public IWeaponHolder,
                         public IAnimatedHero,
                         public IAbilityHolder,
                         public IRunAnimationReceiver {
public:
    static constexpr float ROTATION_SPEED = 500.0f;
    static constexpr float INPUT_ROTATION_SPEED = 1000.0f;

    // Template wiring.
    eng::Ref<CharacterDirectionMovement> _movement;
    eng::Ref<PlayerWeaponHandler> _weaponHandler;
    eng::Ref<HealthBarHandler> _healthIndicator;
    eng::Ref<VisualsHandler_Player> _visualsHandler;
    eng::Ref<SoundsHandler_Player> _soundsHandler;
    eng::Ref<PlayerAnimationsHandler> _animationsHandler;
    eng::Ref<PlayerAbilitiesHandler> _playerAbilitiesHandler;
    eng::Ref<PlayerSkinsHandler> playerSkinsHandler;
    eng::Ref<CircleBladeHandler> _circleBladeHandler;
    eng::Ref<PlayerShieldHandler> _playerShieldHandler;

    // Raised once per death: the level offers its last chance.
    eng::Event<> OnLevelLost;

    // Once per level, before it starts: the stats, then every part in order, then the saved abilities.
    void Initialize(std::shared_ptr<HeroDataConfig> heroDataConfig,
                    const TalentsXP_ConfigsContainer* talentsXP_ConfigsContainer,
                    ILevelAbilityTarget* gameSceneController,
                    const std::vector<AbilityInPocketData>& savedAbilities);
    void StartShootingLogic();
    void BlockController();
    void UnblockController();

    void Die() override;
    void AcceptDamage(int damagePoints, bool animateDamag, bool isCritical, bool needSound,
                      WeaponType weaponType) override;
    void PauseUnit() override { BlockController(); }
    void ResumeUnit() override { UnblockController(); }
    bool IsDead() const override { return _isDead; }

    void ReviewPLayer();
    void GiveHealthLifeDrain(int healthIncome) override;
    void TryToApplyHealAbility();
    void ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>& newAbilitiesIncome,
                               bool isRuntimeUpgrade);
    // The abilities handler's own list (no copy); empty before Initialize.
    std::vector<AbilityInPocketData>& PlayerAbilities();

    void IncreasePlayerHP(float multiplyer) override;
    void IncreasePlayerSpeed(float moveSpeedMultiplyer) override;
    // The developer panel's half-again speed.
    void IncreasePlayerSpeed();
    void UpgradeWall(float climbTimeMultiplyer) { _wallClimbTimeMultiplyer = climbTimeMultiplyer; }
    void SetWallClimbTimeMultiplyer(float climbTimeMultiplyer) override { UpgradeWall(climbTimeMultiplyer); }

    void SetLookAtTarget(eng::Transform* target) override;
    void RemoveLookToTarget() override;
    void StartShootLogic() override;
    void LaunchShootAction() override;
    void UpdateRunAnimationStatus(float moveValue, float strafe) override;
    void StopShooting();
    void ResumneShooting();
    // The selected hero's weapon kind, looked up at every read; the configured hero's when the save's hero
    // is not in the collection.
    WeaponType CurrentWeaponType() const override;

    float GetMultiplyer_Coins() const { return _coinsMultiplyer_Final; }
    float GetMultiplyer_TalentsXP() const { return 1.0f; }
    float GetMultiplyer_WallClimbTime() const { return _wallClimbTimeMultiplyer; }
    float GetAdditionalValue_ItemsDropChance() const { return _dropChanceIncreaseValue; }
    bool CanGiveFreeAbility() const { return _canGiveStartGoldenTalent; }
    bool CanHealAfterAbilityIncome() const { return _canHealAfterAbilityIncome; }

    // Turns `rotator` toward the closest target, else toward the stick's direction.
    void TryToRotateTowardsInput(eng::Transform& rotator, const glm::vec2& joystickInput);

    // One-line forwards of the ability effects.
    void IncreaseWeaponSpeed(float multiplyer);
    void IncreaseWeaponDamage(float multiplyer);
    void IncreaseCriticalChanceHit(float newCritChanceValue);
    void IncreaseRicochet(const RicochetMultiplicatorData& config);
    void IncreaseArrowsFromOneShot(const MultipleArrowShootConfig& config);
    void TryToApply_LifeDrain(const LifeDrainConfig& config);
    void UpgradeShieldHandler(const ShieldAbilityConfig& config);
    void UpgradeBladeCircle(const CircleBladeConfig& config);
    void PlayAbilitiesParticles() override;
    void TryToApply_ToxicArrow(int targetLevelIndex);
    void TryToApply_FrostArrow(int targetLevelIndex);
    void TryToApply_FireArrow(int targetLevelIndex);
    void TryToApply_ElectricShot(int targetLevelIndex);
    void TryToApply_ExplosionShot(int targetLevelIndex);
    void TryToApply_HeadShot(int targetLevelIndex);

    // IWeaponHolder and IAbilityHolder.
    float ItemsChanceFactor_FireShot() const override;
    float ItemsChanceFactor_ElectricShot() const override;
    glm::vec3 HolderPosition() const override;
    PlayerWeaponHandler* WeaponHandler() override;
    PlayerShieldHandler* ShieldHandler() override;
    CircleBladeHandler* BladeHandler() override;

    const std::shared_ptr<HeroDataConfig>& HeroConfig() const { return _thisHeroConfig; }
    int OriginalMaxHP() const { return _originalMaxHP; }
    int HealthCalculated() const { return _healthCalculated; }
    int DamageCalculated() const { return _damageCalculated; }
    bool IsPaused() const { return _isPaused; }

private:
    void TryToApplyWeaponBuff(int buffType, int targetLevelIndex);

    std::shared_ptr<HeroDataConfig> _thisHeroConfig;
    int _originalMaxHP = 0;
    float _coinsMultiplyer_Final = 1.0f;
    float _coinsMultiplyer_Default = 1.0f;
    float _wallClimbTimeMultiplyer = 1.0f;
    float _dropChanceIncreaseValue = 0.0f;
    int _healthCalculated = 0;
    int _damageCalculated = 0;
    bool _canGiveStartGoldenTalent = false;
    bool _canHealAfterAbilityIncome = false;
    bool _isDead = false;
    bool _isPaused = false;
    std::vector<AbilityInPocketData> _noAbilities;  // what PlayerAbilities hands out without a handler
};
