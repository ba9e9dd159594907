/*
 * Drops a robot's shield at most once per setup, either when reported health reaches a threshold
 * or when the launch is called directly. Initialize has to run first, since it marks the shield as
 * attached and computes the threshold that later health reports are compared with.
 */
#include "combat/enemies/RuntimeShieldHandler.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/units/DetachableEnemyPart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager.h"

void RuntimeShieldHandler::Initialize(EnemyMasterBrain* brain, int maxHealth, eng::Transform* playerTrans) {
    _brain = brain;
    _playerTrans = playerTrans;
    _isShieldAttached = true;
    // With the default share of 0.5 and a maximum of 80 the threshold is 40, and health of exactly
    // 40 already drops the shield.
    _enemyHpLeftMinToDetachPart = _dropShieldPercents * static_cast<float>(maxHealth);
    if (DetachableShield* shield = _detachanbleUnit.Get()) shield->Initialize();
}

void RuntimeShieldHandler::CheckForDetachableElements(int currenctHealth) {
    if (static_cast<float>(currenctHealth) <= _enemyHpLeftMinToDetachPart) LaunchShieldRemoveAnimation();
}

void RuntimeShieldHandler::LaunchShieldRemoveAnimation() {
    if (!_isShieldAttached) return;
    eng::Log::Info("SHIELD BROKE DOWN");
    // Stays zero without a hero or when both stand on one spot, so the shield then flies straight
    // up.
    glm::vec3 direction(0.0f);
    if (eng::Transform* hero = _playerTrans.Get()) {
        const glm::vec3 away = GetTransform().GetPosition() - hero->GetPosition();
        if (glm::length(away) >= 0.00001f) direction = glm::normalize(away);
    }
    direction.y = 1.0f;
    _isShieldAttached = false;
    if (eng::Transform* held = _originalModel.Get()) held->GetGameObject().SetActive(false);
    if (DetachableShield* shield = _detachanbleUnit.Get()) shield->LaunchPart(direction);
    if (_breakShieldSound)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(_breakShieldSound);
    if (_brain) _brain->NotifyAnimatorThatShieldBroke();
}
