/*
 * Runs a linear speed ramp: the request methods set a target and duration through Start, and
 * UpdateAcceleration advances the value by elapsed time. Every ramp begins at the current value,
 * so interrupting one causes no jump in speed. A request for the target already set returns false
 * and leaves the running ramp alone.
 */
#include "movement/mover/MovementAcceleration.h"

#include <algorithm>
#include <cmath>

#include "movement/MovementData.h"

MovementAcceleration::MovementAcceleration(const MovementData* normalMovementData,
                                           const MovementData* sprintMovementData)
    : _normalMovementData(normalMovementData), _sprintMovementData(sprintMovementData) {}

void MovementAcceleration::Start(float target, float duration) {
    _passedTime = 0.0f;
    _startMultiplyer = _speedMultiplier;
    _targetMultiplier = target;
    _timeToReachTarget = duration;
}

bool MovementAcceleration::TryStartAcceleration() {
    if (_targetMultiplier == MaxMultiplier) return false;
    // From 0.25 with an acceleration time of 2, the ramp lasts 0.75 x 2 = 1.5.
    Start(MaxMultiplier,
          std::fabs(MaxMultiplier - _speedMultiplier) * _normalMovementData->AccelerationTime());
    return true;
}

bool MovementAcceleration::TryStartDeceleration(bool isSprinting) {
    const MovementData* data = isSprinting && _sprintMovementData ? _sprintMovementData : _normalMovementData;
    if (_targetMultiplier == MinMultiplier) return false;
    Start(MinMultiplier, data->DecelerationTime());
    return true;
}

bool MovementAcceleration::SetTargetMultiplier(float targetMultiplier, float timeToReachTarget) {
    if (targetMultiplier == _targetMultiplier) return false;
    Start(targetMultiplier, std::fabs(targetMultiplier - _speedMultiplier) * timeToReachTarget);
    return true;
}

void MovementAcceleration::UpdateAcceleration(float deltaTime) {
    _passedTime += deltaTime;
    // A ramp of no duration is complete at its first update.
    const float progress =
        _timeToReachTarget > 0.0f ? std::clamp(_passedTime / _timeToReachTarget, 0.0f, 1.0f) : 1.0f;
    // Interpolating from the stored start keeps the ramp linear: from 0.2 to 1, half the time
    // gives 0.6.
    _speedMultiplier = _startMultiplyer + progress * (_targetMultiplier - _startMultiplyer);
}
