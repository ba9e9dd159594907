#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"

namespace eng {

AnimatorState AnimatorState::FromClip(std::string name, std::shared_ptr<const AnimationClip> clip,
                                      float speed) {
    AnimatorState state;
    state.Name = std::move(name);
    state.Speed = speed;
    if (clip) {
        state.Length = clip->Length;
        state.Loop = clip->Loop;
        state.Events = clip->Events;
    }
    state.Motion = std::move(clip);
    return state;
}

}  // namespace eng
