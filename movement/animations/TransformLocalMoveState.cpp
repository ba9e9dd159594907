/*
 * Plays a timed pose change on a transform. StateEntered resets the clocks and applies the start
 * pose, Update waits out the delay and then advances the progress, and Finish lands on the end
 * pose and reports it. A missing target only skips the scene changes: time still runs and the
 * ended callback still fires.
 */
#include "movement/animations/TransformLocalMoveState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "movement/animations/QuaternionLerp.h"
#include "movement/utils/VectorExtensions.h"

void TransformLocalMoveState::StateEntered() {
    _animationTime = VectorExtensions::AsRandomRange(_animationTimeRange);
    _passedT = 0.0f;
    _delayPassedTime = 0.0f;
    _initialized = true;
    _delayEnded = false;
    OnStateEntered();
}

// The start pose is applied before the delay runs, so the target waits in it. Both quaternions are
// rebuilt here from the Euler settings.
void TransformLocalMoveState::OnStateEntered() {
    _startRotationQuaternion = eng::Transform::EulerToQuat(_startRotation);
    _targetRotationQuaternion = eng::Transform::EulerToQuat(_targetRotation);
    if (_transformTarget == nullptr) return;
    if (_updatePosition) _transformTarget->SetLocalPosition(_startLocalPosition);
    if (_updateRotation) _transformTarget->SetLocalRotation(_startRotationQuaternion);
    if (_updateScale) _transformTarget->SetLocalScale(_startScale);
}

void TransformLocalMoveState::Update(float deltaTime) {
    _delayPassedTime += deltaTime;
    if (_delayPassedTime < _delay) return;
    // Runs once per entry, on the first step past the delay, so a disabled target stays hidden
    // while waiting.
    if (!_delayEnded) {
        _delayEnded = true;
        if (_activateIfDisabled && _transformTarget != nullptr)
            _transformTarget->GetGameObject().SetActive(true);
    }
    // The step that crosses the delay counts in full. With a duration of 0.5, a step of 0.1 adds
    // 0.2.
    _passedT += deltaTime / _animationTime;
    UpdateTransformation(_passedT);
    if (_passedT >= 1.0f) Finish();
}

void TransformLocalMoveState::UpdateTransformation(float passedT) {
    if (_transformTarget == nullptr) return;
    if (_updatePosition) {
        const float a = _positionCurveXZ.Evaluate(passedT);
        const float b = _positionCurveY.Evaluate(passedT);
        const glm::vec3 delta = _targetLocalPosition - _startLocalPosition;
        _transformTarget->SetLocalPosition({_startLocalPosition.x + delta.x * a,
                                            _startLocalPosition.y + delta.y * b,
                                            _startLocalPosition.z + delta.z * a});
    }
    if (_updateRotation) {
        const float g = _rotationCurve.Evaluate(passedT);
        // Euler blending keeps whole turns: from 0 to 360 degrees it passes 180 at g = 0.5. The
        // quaternion blend takes the shorter arc, so the same settings show no turn.
        if (_useEulerAngles) {
            _transformTarget->SetLocalRotation(
                eng::Transform::EulerToQuat(_startRotation + (_targetRotation - _startRotation) * g));
        } else {
            _transformTarget->SetLocalRotation(
                QuaternionLerp::Unclamped(_startRotationQuaternion, _targetRotationQuaternion, g));
        }
    }
    if (_updateScale) {
        const float c = _scaleCurve.Evaluate(passedT);
        _transformTarget->SetLocalScale(_startScale + (_targetScale - _startScale) * c);
    }
}

// Progress may overshoot, for example to 1.04, so the pose is evaluated again at exactly 1. Called
// early, this jumps straight to the end.
void TransformLocalMoveState::Finish() {
    _passedT = 1.0f;
    UpdateTransformation(1.0f);
    if (_transformTarget != nullptr) {
        // Disabling wins when both switches are set.
        if (_disableOnAnimationEnd) {
            _transformTarget->GetGameObject().SetActive(false);
        } else if (_activateIfDisabled) {
            _transformTarget->GetGameObject().SetActive(true);
        }
    }
    // Comes last, so the callback sees the final pose and active state and may enter this state
    // again.
    if (_stateEndedAction) _stateEndedAction(*this);
}

// Run-time values are not copied: the copy counts as completed until its own StateEntered, which
// also rebuilds the quaternions.
TransformLocalMoveState TransformLocalMoveState::CreateCopy() const {
    TransformLocalMoveState copy;
    copy._transformTarget = _transformTarget;
    copy._stateEndedAction = _stateEndedAction;
    copy._animationTimeRange = _animationTimeRange;
    copy._delay = _delay;
    // The scene-object switches belong to the configuration as well: a copy behaves like its source.
    copy._activateIfDisabled = _activateIfDisabled;
    copy._disableOnAnimationEnd = _disableOnAnimationEnd;
    copy._updatePosition = _updatePosition;
    copy._startLocalPosition = _startLocalPosition;
    copy._targetLocalPosition = _targetLocalPosition;
    copy._positionCurveXZ = _positionCurveXZ;
    copy._positionCurveY = _positionCurveY;
    copy._updateRotation = _updateRotation;
    copy._useEulerAngles = _useEulerAngles;
    copy._startRotation = _startRotation;
    copy._targetRotation = _targetRotation;
    copy._rotationCurve = _rotationCurve;
    copy._updateScale = _updateScale;
    copy._startScale = _startScale;
    copy._targetScale = _targetScale;
    copy._scaleCurve = _scaleCurve;
    return copy;
}
