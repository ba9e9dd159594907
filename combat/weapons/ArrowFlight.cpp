/*
 * Turns elapsed time into a point between the fixed start and the current target, then stops
 * itself on arrival.
 */
#include "combat/weapons/ArrowFlight.h"

#include <algorithm>

void ArrowFlight::Launch(const glm::vec3& startPoint, float duration) {
    _startPoint = startPoint;
    _position = startPoint;
    _flyDuration = duration;
    _timeFlySpend = 0.0f;
    _isFlying = true;
}

bool ArrowFlight::Advance(float deltaTime, const glm::vec3& targetPoint) {
    if (!_isFlying) return false;
    _timeFlySpend += deltaTime;
    // A leg of no length arrives at its first update.
    const float t = _flyDuration > 0.0f ? std::clamp(_timeFlySpend / _flyDuration, 0.0f, 1.0f) : 1.0f;
    // Halfway, a target at 10 gives 5 from start 0; had it moved to 20, 10.
    _position = _startPoint + (targetPoint - _startPoint) * t;
    if (t < 1.0f) return false;
    _isFlying = false;
    return true;
}
