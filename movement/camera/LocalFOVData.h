#pragma once

#include "engine/anim/AnimationCurve.h"

// One field-of-view setting: the angle, how long a change to it takes and its shape.
class LocalFOVData {
public:
    LocalFOVData() = default;
    LocalFOVData(float fov, float changeTime, eng::AnimationCurve changeCurve)
        : _fov(fov), _changeTime(changeTime), _changeCurve(std::move(changeCurve)) {}

    float FOV() const { return _fov; }
    float ChangeTime() const { return _changeTime; }
    const eng::AnimationCurve& ChangeCurve() const { return _changeCurve; }

private:
    float _fov = 15.0f;
    float _changeTime = 0.2f;
    eng::AnimationCurve _changeCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
};

// The camera rig's field-of-view settings.
class GlobalFieldOfViewData {
public:
    LocalFOVData _defaultFOV;
    LocalFOVData _characterSelectFOV;
    LocalFOVData _sprintFOV;

    const LocalFOVData& DefaultFOV() const { return _defaultFOV; }
    const LocalFOVData& CharacterSelectFOV() const { return _characterSelectFOV; }
    const LocalFOVData& SprintFOV() const { return _sprintFOV; }
};
