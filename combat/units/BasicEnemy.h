/*
 * Defines the common base through which weapons, buffs and level code handle an enemy without
 * knowing its kind. Each kind supplies movement, knockback and its own pause behaviour through the
 * pure virtual methods, and may extend damage and death through the empty hooks. The shared
 * methods call those hooks at fixed points, so a kind that overrides AcceptDamage, Die or
 * PauseUnit itself has to call the base version to keep the flags and events right.
 */
#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "combat/abilities/config/ElectrickShotConfig.h"
#include "combat/enemies/EnemyUnitStats.h"
#include "combat/units/BasicAliveUnit.h"
#include "combat/units/buffs/EnemyBuffType.h"
#include "combat/units/buffs/WeaponBuffInPocket.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/audio/SoundsHandler.h"

// Declared here without their headers; a source that calls into one of these handlers has to
// include its header itself.
class EnemyBuffsHandler;
class VisualsHandler;
class HealthBarHandler;
class DetacheblePartsHandler;
class SkinsHandler;

// The rules every enemy shares: damage, dying once, pausing with the level, the permanent comatose pause,
// targetability, and the hooks each kind fills in.
class BasicEnemy : public BasicAliveUnit {
public:
    BasicEnemy() = default;

    void Die() override;
    void AcceptDamage(int damagePoints, bool animateDamageLabel, bool isCritical, bool needSound,
                      WeaponType weaponType) override;
    void PauseUnit() override;
    void ResumeUnit() override;
    bool IsDead() const override { return _isDead; }

    // Independent of health and pause: a dead or comatose enemy can still answer true, so callers
    // that care also check IsDead.
    virtual bool CanBeTarget() const { return _canBeTarget; }
    // `action` learns of the death with the experience it gives.
    virtual void Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                            std::function<void(int)> action);
    // Runs inside Die after IsDead has become true and before OnEnemyDied is raised.
    virtual void EnemyAdditionalLogic_Death() {}
    // Runs after each hit the enemy survives, once its parts are checked and before the health bar
    // is redrawn.
    virtual void EnemyAdditionalLogic_Damage() {}
    // Called when the state really changes, not on a repeated pause, so an implementation need not
    // guard against running twice in a row.
    virtual void LaunchAdditionalActions_Pause() = 0;
    virtual void LaunchAdditionalActions_Resume() = 0;
    virtual void UpdateMaxSpeed(float speedMultiplyer) = 0;
    virtual void TryToApplyKnockback(const ElectrickShotConfig& config) = 0;
    virtual void ReturnbOriginalSpeed() = 0;

    void SetCanBeTarget(bool status) { _canBeTarget = status; }
    // Pauses the enemy for good; nothing in this class clears the state again.
    void ComatoseEnemy();
    bool IsPaused() const { return _isPaused; }
    bool IsComatosed() const { return _isComatosed; }
    void TryToApplyBuff(const WeaponBuffInPocket& weaponBuff, int damagePoints);
    void TryToRemoveBuff(EnemyBuffType buffType);
    void PlayCustomParticles(eng::ParticleSystem* ps);
    void KillVisualsAnimations();
    void PlayeDeathParticles();
    void LaunchModelHitAnimation();
    void ChangeModelColor(const glm::vec4& targetColor);
    void ReturnModelOriginalColor();
    void AnimateLandParticles();
    eng::ParticleSystem* TryToCreateParticles(const std::string& ps, bool release, float scaleMultiplyer);
    void UpdateHealthBar(int damagePoints, bool animteDamageLabel, bool isCritical);
    void ChangeHealthSliderColor(const glm::vec4& targetColor);
    void ReturnHealthBarOriginalColor();
    void PlayAttackSound();
    void PlayAcceptDamageSound(WeaponType weaponType);
    void PlayDeathSound();
    void TryToPlaySound(const eng::AudioClipPtr& clip);
    void PlayRandomSound(const std::vector<eng::AudioClipPtr>& clips);
    void CheckDetachableParts();

    // Falls back to the enemy's own transform when no point is wired, so the result is not null.
    eng::Transform* ArrowDestinationPoint() const {
        eng::Transform* point = _arrowDestinationPoint.Get();
        return point ? point : &GetTransform();
    }
    // This and the next three accessors return null when the handler is not wired.
    EnemyBuffsHandler* BuffsHandler() const { return _enemyBuffsHandler.Get(); }
    VisualsHandler* Visuals() const { return _visualsHandler.Get(); }
    SoundsHandler* Sounds() const { return _soundsHandler.Get(); }
    HealthBarHandler* HealthBar() const { return _healthBarHandler.Get(); }

    // Template wiring.
    eng::Ref<EnemyBuffsHandler> _enemyBuffsHandler;
    eng::Ref<SoundsHandler> _soundsHandler;
    eng::Ref<VisualsHandler> _visualsHandler;
    eng::Ref<HealthBarHandler> _healthBarHandler;
    eng::Ref<DetacheblePartsHandler> _detacheblePartsHandler;
    eng::Ref<SkinsHandler> _skinsHandler;
    eng::Ref<eng::Transform> _arrowDestinationPoint;

    // Both permissions are overwritten from the stats in Initialize; the defaults hold until then.
    bool CanBeKilledByLadder = true;
    bool CanBeKilledOnRevive = true;
    // Carries no arguments: the experience reaches the callback because Initialize stores it in
    // its listener.
    eng::Event<> OnEnemyDied;
    float ClimbTime_wall = 0.0f;
    float ClimbTime_ladder = 0.0f;
    float ClimbTime_barricade = 0.0f;

protected:
    // Set in Die before anything else happens there, and not cleared in this class.
    bool _isDead = false;
    bool _isPaused = false;
    // While set, both PauseUnit and ResumeUnit return at once, which freezes _isPaused at its
    // value.
    bool _isComatosed = false;
    bool _canBeTarget = true;
};
