/*
 * Switches the giant between chasing and punching. Entering the activation zone allows attacks,
 * and the sight trigger's reports go to whichever handler is current. The handlers answer by
 * asking for the attack to start, go on or end, and the switch is made here.
 */
#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"

#include "combat/enemies/bosses/BossActionHandler_Attack_Giant.h"
#include "combat/enemies/bosses/BossActionHandler_Run_Giant.h"
#include "combat/enemies/bosses/Boss_Giant.h"
#include "combat/enemies/bosses/GiantMeleeAttackConfig.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

BasicEnemy* EnemyBossBrain_Giant::Owner() const {
    return _thisEnemy.Get();
}

BossRunHandlerBase* EnemyBossBrain_Giant::RunHandler() const {
    return _runHandler.Get();
}

// The handlers and the sight trigger get this brain before Launch, which must come last so that
// the first handler finds its speed, hero and damage set.
void EnemyBossBrain_Giant::Initialize(Boss_Giant* thisBoss, const EnemyUnitStats& stats,
                                      eng::Transform* walltTarget) {
    (void)walltTarget;  // it chases the hero
    _thisEnemy = thisBoss;
    eng::Transform* hero = UnitsSceneContext::PlayerTransform.Get();
    if (auto* run = _runHandler.Get()) run->Initialize(this, stats.MoveSpeed, hero);
    if (auto* attack = _attackHandler.Get()) attack->Initialize(this, hero, stats.AttackPoints);
    if (auto* melee = _meleeConfig.Get()) melee->Initialize(this);
    RecordAnimatorSpeed();
    Launch();
}

void EnemyBossBrain_Giant::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag(ACTIVATION_ZONE_TAG)) return;
    eng::Log::Info("CAN ATTACK NOW");
    // Nothing in this class clears the flag, so a single entry into the zone lasts for the giant's
    // whole life.
    _canAttack = true;
    if (_canSeeEnemy) DetectPlayerMekeRange_Enter();
}

void EnemyBossBrain_Giant::DetectPlayerMekeRange_Enter() {
    if (!_canAttack) return;
    _canSeeEnemy = true;
    if (_currentHandler) _currentHandler->DetectPlayerMekeRange_Enter();
}

// Leaving sight does not switch handlers by itself: the current handler is told, and a punch under
// way can still be finished.
void EnemyBossBrain_Giant::DetectPlayerMekeRange_Exit() {
    _canSeeEnemy = false;
    if (_currentHandler) _currentHandler->DetectPlayerMekeRange_Exit();
}

void EnemyBossBrain_Giant::TryToStartAttack() {
    SwitchTo(_attackHandler.Get());
}

void EnemyBossBrain_Giant::TryToEndAttack() {
    SwitchTo(_runHandler.Get());
}

// Asked between punches. On false the switch to running has already been made, so the caller must
// not start another punch; on true the current handler stays.
bool EnemyBossBrain_Giant::TryToContinuePucnhing() {
    if (!_canSeeEnemy) {
        SwitchTo(_runHandler.Get());
        return false;
    }
    return true;
}
