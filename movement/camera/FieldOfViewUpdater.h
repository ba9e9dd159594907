#pragma once

#include "engine/event/Action.h"
#include "movement/camera/LocalFOVData.h"

// Animates a field of view toward a setting along the setting's curve and announces each new value.
class FieldOfViewUpdater {
public:
    eng::Action<float> FovChanged;

    explicit FieldOfViewUpdater(const GlobalFieldOfViewData* fovData) : _fovData(fovData) {}

    const GlobalFieldOfViewData* FovData() const { return _fovData; }
    float CurrentFov() const { return _currentFov; }
    void SetFovImmediate(const LocalFOVData& setting);
    // Nothing is announced until the next update.
    void AnimateToFov(const LocalFOVData& setting);
    void UpdateFovChange(float deltaTime);

private:
    const GlobalFieldOfViewData* _fovData;
    LocalFOVData _targetFov;
    float _startFov = 0.0f;
    float _currentFov = 0.0f;
    float _passedTime = 0.0f;
};
