#pragma once

// One state replaced by another, with the cross-fade time of the switch.
struct AnimationSwitchData {
    int AnimationToSwitch = 0;
    int NewAnimation = 0;
    float TransitionTime = 0.0f;

    AnimationSwitchData Opposite() const { return {NewAnimation, AnimationToSwitch, TransitionTime}; }
};
