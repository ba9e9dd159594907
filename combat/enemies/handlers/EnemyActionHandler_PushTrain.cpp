/*
 * Enter makes the enemy untargetable and starts the push animation, and Exit undoes both, so each
 * Enter needs its Exit to make the enemy targetable again.
 */
#include "combat/enemies/handlers/EnemyActionHandler_PushTrain.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"

void EnemyActionHandler_PushTrain::Enter() {
    if (_brain == nullptr) return;
    if (Enemy* enemy = _brain->GetEnemy()) enemy->SetCanBeTarget(false);
    _brain->LaunchAnimation_Push(true);
}

void EnemyActionHandler_PushTrain::Exit() {
    if (_brain == nullptr) return;
    if (Enemy* enemy = _brain->GetEnemy()) enemy->SetCanBeTarget(true);
    _brain->LaunchAnimation_Push(false);
}
