#pragma once

#include "engine/anim/AnimationCurve.h"

// A delayed, curve-shaped progress from 0 to 1, counted only while its owner updates it.
class GenericAnimationT {
public:
    GenericAnimationT() = default;
    GenericAnimationT(float delay, float animationTime, eng::AnimationCurve animationCurve);

    float AnimationTime() const { return _animationTime; }
    void SetAnimationTime(float value) { _animationTime = value; }
    float Delay() const { return _delay; }
    const eng::AnimationCurve& AnimationCurve() const { return _animationCurve; }
    void SetAnimationCurve(eng::AnimationCurve curve) { _animationCurve = std::move(curve); }

    // Needs a positive animation time: 0 gives an infinite or undefined progress.
    float PassedTRaw() const { return _passedTime / _animationTime; }
    float PassedTRawClamped() const;
    float PassedTCurved() const { return _animationCurve.Evaluate(PassedTRawClamped()); }
    bool IsCompleted() const { return _passedTime > _animationTime; }

    void SetAnimationData(float delay, float animationTime, eng::AnimationCurve animationCurve);
    void SetDelay(float delay) { _delay = delay; }
    void StartAnimation();
    // The whole step in which the delay runs out counts as passed time.
    void UpdateAnimation(float passedTime);

private:
    float _delay = 0.0f;
    float _animationTime = 1.0f;
    eng::AnimationCurve _animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _passedTime = 0.0f;
    float _delayPassedTime = 0.0f;
};
