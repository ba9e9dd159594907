/*
 * Holds the settings and the run-time progress of one pose animation. Configure the target, the
 * channels and the timing first, then call StateEntered, then Update each frame until IsCompleted.
 * Each channel (position, rotation, scale) has its own switch, end values and curve, and all of
 * them share one delay and one progress value. Settings are read live during Update, except the
 * duration and the quaternion end points, which are fixed on entry.
 */
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"

namespace eng {
class Transform;
}

// A delayed, curve-driven animation of a transform's local position, rotation and scale. Its owner
// enters it once and updates it every frame until it completes.
class TransformLocalMoveState {
public:
    using StateEndedAction = std::function<void(TransformLocalMoveState&)>;

    // The duration drawn by the last StateEntered; 0 before the first one.
    float AnimationTime() const { return _animationTime; }
    // Linear progress before any curve. It stays 0 during the delay and is set to exactly 1 by
    // Finish.
    float PassedT() const { return _passedT; }
    float Delay() const { return _delay; }
    void SetDelay(float value) { _delay = value; }
    bool IsCompleted() const { return _passedT >= 1.0f; }
    // Stays true after the first entry, also once the animation has completed.
    bool Initialized() const { return _initialized; }

    eng::Transform* TransformTarget() const { return _transformTarget; }
    void SetTransformTarget(eng::Transform* value) { _transformTarget = value; }
    bool ActivateIfDisabled() const { return _activateIfDisabled; }
    void SetActivateIfDisabled(bool value) { _activateIfDisabled = value; }
    bool DisableOnAnimationEnd() const { return _disableOnAnimationEnd; }
    void SetDisableOnAnimationEnd(bool value) { _disableOnAnimationEnd = value; }
    const glm::vec2& AnimationTimeRange() const { return _animationTimeRange; }
    // Takes effect at the next StateEntered; a running animation keeps its drawn duration.
    void SetAnimationTimeRange(const glm::vec2& value) { _animationTimeRange = value; }
    bool UpdatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool value) { _updatePosition = value; }
    const eng::AnimationCurve& PositionCurveXZ() const { return _positionCurveXZ; }
    void SetPositionCurveXZ(eng::AnimationCurve value) { _positionCurveXZ = std::move(value); }
    const eng::AnimationCurve& PositionCurveY() const { return _positionCurveY; }
    void SetPositionCurveY(eng::AnimationCurve value) { _positionCurveY = std::move(value); }
    const glm::vec3& StartLocalPosition() const { return _startLocalPosition; }
    void SetStartLocalPosition(const glm::vec3& value) { _startLocalPosition = value; }
    const glm::vec3& TargetLocalPosition() const { return _targetLocalPosition; }
    void SetTargetLocalPosition(const glm::vec3& value) { _targetLocalPosition = value; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool value) { _updateRotation = value; }
    bool UseEulerAngles() const { return _useEulerAngles; }
    void SetUseEulerAngles(bool value) { _useEulerAngles = value; }
    const eng::AnimationCurve& RotationCurve() const { return _rotationCurve; }
    void SetRotationCurve(eng::AnimationCurve value) { _rotationCurve = std::move(value); }
    const glm::vec3& StartRotation() const { return _startRotation; }
    // In quaternion mode a change made after entry is not seen until the next StateEntered, while
    // Euler mode picks it up on the next Update. The same holds for the target rotation.
    void SetStartRotation(const glm::vec3& value) { _startRotation = value; }
    const glm::vec3& TargetRotation() const { return _targetRotation; }
    void SetTargetRotation(const glm::vec3& value) { _targetRotation = value; }
    bool UpdateScale() const { return _updateScale; }
    void SetUpdateScale(bool value) { _updateScale = value; }
    const eng::AnimationCurve& ScaleCurve() const { return _scaleCurve; }
    void SetScaleCurve(eng::AnimationCurve value) { _scaleCurve = std::move(value); }
    const glm::vec3& StartScale() const { return _startScale; }
    void SetStartScale(const glm::vec3& value) { _startScale = value; }
    const glm::vec3& TargetScale() const { return _targetScale; }
    void SetTargetScale(const glm::vec3& value) { _targetScale = value; }

    // Draws a new duration and puts the target at the start pose of each animated channel.
    void StateEntered();
    // Call only while not completed: a further call after the end would run Finish and its
    // callback again.
    void Update(float deltaTime);
    // Can be called directly to skip the remaining time, delay included; the callback still fires.
    void Finish();
    // Holds a single callback, so setting a new one replaces the old.
    void SetStateEndedAction(StateEndedAction action) { _stateEndedAction = std::move(action); }
    void ClearEvents() { _stateEndedAction = nullptr; }
    // A fresh state with every setting of this one, its target and its ended callback.
    TransformLocalMoveState CreateCopy() const;

private:
    void OnStateEntered();
    void UpdateTransformation(float passedT);

    // Not owned: the transform must outlive its use here, or be replaced through
    // SetTransformTarget.
    eng::Transform* _transformTarget = nullptr;
    bool _activateIfDisabled = false;
    bool _disableOnAnimationEnd = false;
    // Lower and upper bound of the duration in x and y; equal values give a fixed duration.
    glm::vec2 _animationTimeRange{0.5f, 0.5f};
    float _delay = 0.0f;
    bool _updatePosition = false;
    glm::vec3 _startLocalPosition{0.0f};
    glm::vec3 _targetLocalPosition{0.0f};
    // X and Z share this curve and Y has its own, so height can follow a different shape, such as
    // an arc, along a straight ground path.
    eng::AnimationCurve _positionCurveXZ = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::AnimationCurve _positionCurveY = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool _updateRotation = false;
    bool _useEulerAngles = false;
    glm::vec3 _startRotation{0.0f};
    glm::vec3 _targetRotation{0.0f};
    eng::AnimationCurve _rotationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool _updateScale = false;
    // Small but not zero, so the target's local scale can still be inverted at the start.
    glm::vec3 _startScale{0.001f};
    glm::vec3 _targetScale{1.0f};
    eng::AnimationCurve _scaleCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Cached conversions of the Euler end points, used when _useEulerAngles is off.
    glm::quat _startRotationQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _targetRotationQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    float _animationTime = 0.0f;
    bool _initialized = false;
    // 1 so that a state never entered counts as completed.
    float _passedT = 1.0f;
    // Keeps growing after the delay has run out; only StateEntered resets it.
    float _delayPassedTime = 0.0f;
    bool _delayEnded = false;
    StateEndedAction _stateEndedAction;
};
