/*
 * Counts player colliders inside the trigger and reports only the changes between none and some:
 * with two colliders, the second entry and the first exit are silent.
 */
#include "combat/siege/LadderDestroyDetector.h"

#include "frame/logging/TagConstantsContainer.h"

void LadderDestroyDetector::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag(TagConstantsContainer::TAG_PLAYER)) return;
    if (_playerCollidersInside++ == 0) OnPlayerDetected_Enter.Invoke();
}

void LadderDestroyDetector::OnTriggerExit(eng::Collider& other) {
    if (!other.CompareTag(TagConstantsContainer::TAG_PLAYER) || _playerCollidersInside == 0) return;
    if (--_playerCollidersInside == 0) OnPlayerDetected_Left.Invoke();
}
