#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "movement/events/NonAllocEvent.h"

// On the model: the clips' event marks call its two operations by name.
class CharacterAnimatorEvents : public eng::AnimationEventReceiver {
public:
    NonAllocEvent<CharacterAnimatorEvents*> AnimationActionCompleted;
    NonAllocEvent<CharacterAnimatorEvents*> AnimationEnded;

    CharacterAnimatorEvents();
    void OnAnimationActionCompleted() { AnimationActionCompleted.Invoke(this); }
    void OnAnimationEnded() { AnimationEnded.Invoke(this); }
};
