/*
 * Plays the ladder placing animation and swaps the carried ladder for a real one built by the drop
 * area. Enter makes the enemy targetable, CreateLadder does the swap, and ForceRemoveLadder drops
 * the carried ladder without building anything.
 */
#include "combat/enemies/handlers/EnemyActionHandler_PlaceLadder.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/siege/ILadderDropArea.h"
#include "engine/core/GameObject.h"

void EnemyActionHandler_PlaceLadder::Initialize(EnemyMasterBrain* enemyBrain) {
    _enemyBrain = enemyBrain;
    _isHandlerActive = false;
}

void EnemyActionHandler_PlaceLadder::Enter() {
    _isHandlerActive = true;
    if (_enemyBrain == nullptr) return;
    _enemyBrain->LaunchAnimation_PlaceLadder(true);
    if (Enemy* enemy = _enemyBrain->GetEnemy()) enemy->SetCanBeTarget(true);
}

void EnemyActionHandler_PlaceLadder::Exit() {
    _isHandlerActive = false;
    if (_enemyBrain) _enemyBrain->LaunchAnimation_PlaceLadder(false);
}

void EnemyActionHandler_PlaceLadder::HideFakeLadder() {
    // Deactivates the object rather than destroying it, so a second call, such as
    // ForceRemoveLadder after CreateLadder, is harmless.
    if (eng::Transform* ladder = _fakeLadder.Get()) ladder->GetGameObject().SetActive(false);
}

void EnemyActionHandler_PlaceLadder::CreateLadder(ILadderDropArea* creationArea) {
    HideFakeLadder();
    // The carried ladder is already hidden by now, even if no area was passed and nothing gets
    // built.
    if (creationArea && _enemyBrain)
        creationArea->CreateLadderOnPosition(_enemyBrain->GetTransform().GetPosition());
}

void EnemyActionHandler_PlaceLadder::ForceRemoveLadder() {
    HideFakeLadder();
    if (_enemyBrain == nullptr) return;
    // Repeated here because the ladder may be removed before Enter has made the enemy targetable.
    if (Enemy* enemy = _enemyBrain->GetEnemy()) enemy->SetCanBeTarget(true);
    _enemyBrain->LaunchAnimation_PlaceLadder(false);
}
