/*
 * Links the model's clip marks to the two public events by registering a handler under each name.
 */
#include "movement/animator/CharacterAnimatorEvents.h"

CharacterAnimatorEvents::CharacterAnimatorEvents() {
    RegisterAnimationEvent("OnAnimationActionCompleted",
                           std::function<void()>([this] { OnAnimationActionCompleted(); }));
    RegisterAnimationEvent("OnAnimationEnded", std::function<void()>([this] { OnAnimationEnded(); }));
}
