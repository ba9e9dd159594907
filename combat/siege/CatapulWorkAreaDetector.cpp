/*
 * Passes on trigger contact with colliders tagged as a catapult work area, ignoring others.
 */
#include "combat/siege/CatapulWorkAreaDetector.h"

#include "frame/logging/TagConstantsContainer.h"

void CatapulWorkAreaDetector::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag(TagConstantsContainer::CATAPULT_WORK_AREA)) OnCatapultAreaReached.Invoke();
}
