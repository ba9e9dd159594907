/*
 * Passes trigger contacts on as enter and leave calls to the melee handler, keeping only colliders
 * with the player tag; contacts before Initialize, while the handler is null, are dropped.
 */
#include "combat/enemies/melee/EnemySightDetector.h"

#include "combat/enemies/IMeleeAttackConfig.h"
#include "engine/physics/Collider.h"
#include "frame/logging/TagConstantsContainer.h"

void EnemySightDetector::OnTriggerEnter(eng::Collider& other) {
    if (_enemyWeaponHandler && other.CompareTag(TagConstantsContainer::TAG_PLAYER))
        _enemyWeaponHandler->DetectPlayerEnter();
}

void EnemySightDetector::OnTriggerExit(eng::Collider& other) {
    if (_enemyWeaponHandler && other.CompareTag(TagConstantsContainer::TAG_PLAYER))
        _enemyWeaponHandler->DetectPlayerLeave();
}
