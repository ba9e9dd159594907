/*
 * Wires an enemy's melee parts together: sight contacts go from the trigger through this component
 * to the brain, while enabling and disabling go down to the hit area. Initialize has to run first,
 * as it supplies both the brain and the damage.
 */
#include "combat/enemies/melee/MeleeAttackConfig.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/melee/EnemyHitArea.h"
#include "combat/enemies/melee/EnemySightDetector.h"

void MeleeAttackConfig::Initialize(EnemyMasterBrain* enemyBrain, int damagePoints) {
    _enemyBrain = enemyBrain;
    if (EnemyHitArea* hitArea = _enemyHitArea.Get()) {
        // The sound callback holds a Ref rather than a bare pointer, so a hit landing after the
        // enemy is gone plays nothing. Without a brain the Ref is empty and hits are silent.
        eng::Ref<Enemy> owner(enemyBrain ? enemyBrain->GetEnemy() : nullptr);
        hitArea->Initialize(damagePoints, [owner] {
            if (Enemy* enemy = owner.Get()) enemy->PlayAttackSound();
        });
    }
    if (EnemySightDetector* sight = _enemySightDetector.Get()) sight->Initialize(this);
}

void MeleeAttackConfig::DetectPlayerLeave() {
    if (_enemyBrain) _enemyBrain->DetectPlayerMekeRange_Exit();
}

void MeleeAttackConfig::DetectPlayerEnter() {
    if (_enemyBrain) _enemyBrain->DetectPlayerMekeRange_Enter();
}

void MeleeAttackConfig::EnableHitArea() {
    if (EnemyHitArea* hitArea = _enemyHitArea.Get()) hitArea->EnableHitAreaCollider();
}

void MeleeAttackConfig::DisableHitArea() {
    if (EnemyHitArea* hitArea = _enemyHitArea.Get()) hitArea->DisbaleHitAreaCollider();
}
