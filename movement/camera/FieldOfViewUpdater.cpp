/*
 * Blends from the angle held when a change began to the target angle; listeners hear only of
 * values that differ from the last.
 */
#include "movement/camera/FieldOfViewUpdater.h"

#include <algorithm>

void FieldOfViewUpdater::SetFovImmediate(const LocalFOVData& setting) {
    _targetFov = setting;
    _startFov = _currentFov = setting.FOV();
    _passedTime = setting.ChangeTime();
    FovChanged.Invoke(_currentFov);
}

void FieldOfViewUpdater::AnimateToFov(const LocalFOVData& setting) {
    _targetFov = setting;
    // Starting from the present angle lets a change interrupt another without a jump.
    _startFov = _currentFov;
    _passedTime = 0.0f;
}

void FieldOfViewUpdater::UpdateFovChange(float deltaTime) {
    _passedTime += deltaTime;
    // A change time of 0 completes in the first update instead of dividing by it.
    const float time = _targetFov.ChangeTime();
    const float progress = time > 0.0f ? std::clamp(_passedTime / time, 0.0f, 1.0f) : 1.0f;
    // Clamping keeps a curve that overshoots from passing the target angle.
    const float k = std::clamp(_targetFov.ChangeCurve().Evaluate(progress), 0.0f, 1.0f);
    const float fov = _startFov + k * (_targetFov.FOV() - _startFov);
    if (fov == _currentFov) return;
    _currentFov = fov;
    FovChanged.Invoke(fov);
}
