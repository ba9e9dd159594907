/*
 * Keeps a melee enemy swinging and facing the hero while this handler is the active one. Enter and
 * Exit switch the attack animation and the flag that Update checks. The clip's events then open
 * and close the hit area and, at the end of each swing, ask the brain whether to go on.
 */
#include "combat/enemies/handlers/EnemyActionHandler_AttackMele.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/melee/MeleeAttackConfig.h"
#include "engine/core/Time.h"

void EnemyActionHandler_AttackMele::Initialize(EnemyMasterBrain* enemyBrain, eng::Transform* playerTarget,
                                               int damagePoints) {
    _enemyBrain = enemyBrain;
    _playerTarget = playerTarget;
    // Starts inactive, so the enemy does not turn to the hero until Enter is called.
    _isHandlerActive = false;
    if (MeleeAttackConfig* config = _meleeConfig.Get()) config->Initialize(enemyBrain, damagePoints);
}

void EnemyActionHandler_AttackMele::Enter() {
    _isHandlerActive = true;
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Attack(true);
}

void EnemyActionHandler_AttackMele::Exit() {
    _isHandlerActive = false;
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Attack(false);
}

void EnemyActionHandler_AttackMele::ActivateHitArea() {
    if (MeleeAttackConfig* config = _meleeConfig.Get()) config->EnableHitArea();
}

void EnemyActionHandler_AttackMele::HideHitArea() {
    if (MeleeAttackConfig* config = _meleeConfig.Get()) config->DisableHitArea();
}

void EnemyActionHandler_AttackMele::DetectAnimationHitCycleFinish() {
    if (_enemyBrain) _enemyBrain->TryToContinuePucnhing();
}

void EnemyActionHandler_AttackMele::TryToRotateTowardsPlayer() {
    eng::Transform* hero = _playerTarget.Get();
    if (hero == nullptr || _enemyBrain == nullptr) return;
    eng::Transform& body = _enemyBrain->GetTransform();
    glm::vec3 look = hero->GetPosition() - body.GetPosition();
    look.y = 0.0f;
    // Standing on the hero leaves no direction to normalize, so the present facing is kept.
    if (glm::dot(look, look) < 1e-8f) return;
    const glm::quat target = glm::quatLookAtLH(glm::normalize(look), glm::vec3(0.0f, 1.0f, 0.0f));
    // A share of the remaining turn, not degrees: a frame of 0.005 s gives 0.6 of it, and any
    // frame of 1/120 s or longer reaches 1 and faces the hero at once. The cap keeps slerp from
    // running past the target.
    const float factor = std::min(1.0f, eng::Time::DeltaTime() * ROTATION_SPEED);
    body.SetRotation(glm::slerp(body.GetRotation(), target, factor));
}

void EnemyActionHandler_AttackMele::Update() {
    if (_isHandlerActive) TryToRotateTowardsPlayer();
}
