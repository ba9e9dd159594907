/*
 * Turns elapsed time into a 0 to 1 progress held back by a delay. StartAnimation rewinds both
 * clocks, then UpdateAnimation fills the delay clock first and the progress clock after it.
 */
#include "movement/animations/GenericAnimationT.h"

#include <algorithm>

GenericAnimationT::GenericAnimationT(float delay, float animationTime, eng::AnimationCurve animationCurve)
    : _delay(delay), _animationTime(animationTime), _animationCurve(std::move(animationCurve)) {}

float GenericAnimationT::PassedTRawClamped() const {
    return std::clamp(PassedTRaw(), 0.0f, 1.0f);
}

void GenericAnimationT::SetAnimationData(float delay, float animationTime,
                                         eng::AnimationCurve animationCurve) {
    _delay = delay;
    _animationTime = animationTime;
    _animationCurve = std::move(animationCurve);
}

void GenericAnimationT::StartAnimation() {
    _passedTime = 0.0f;
    _delayPassedTime = 0.0f;
}

void GenericAnimationT::UpdateAnimation(float passedTime) {
    _delayPassedTime += passedTime;
    // With a delay of 0.5, steps of 0.3 give progress time 0, then 0.3.
    if (_delayPassedTime < _delay) return;
    _passedTime += passedTime;
}
