/*
 * Relays the sight detector's enter and leave reports to the giant's brain, which decides what
 * they mean.
 */
#include "combat/enemies/bosses/GiantMeleeAttackConfig.h"

#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "combat/enemies/melee/EnemySightDetector.h"

void GiantMeleeAttackConfig::Initialize(EnemyBossBrain_Giant* enemyBrain) {
    // Set before the detector is started, so that its first report already finds the brain.
    _enemyBrain = enemyBrain;
    if (EnemySightDetector* sight = _enemySightDetector.Get()) sight->Initialize(this);
}

void GiantMeleeAttackConfig::DetectPlayerLeave() {
    if (_enemyBrain) _enemyBrain->DetectPlayerMekeRange_Exit();
}

void GiantMeleeAttackConfig::DetectPlayerEnter() {
    if (_enemyBrain) _enemyBrain->DetectPlayerMekeRange_Enter();
}
