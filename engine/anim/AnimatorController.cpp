/*
 * Builds animator states from a clip or a blend tree by copying the timeline values into the state
 * and then moving the shared asset in.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BlendTree.h"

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
    // Moved last because the lines above still read through `clip`; with a null clip the state
    // keeps its defaults, a looping second without events.
    state.Motion = std::move(clip);
    return state;
}

AnimatorState AnimatorState::FromBlendTree(std::string name, std::shared_ptr<const BlendTree> tree,
                                           float speed) {
    AnimatorState state;
    state.Name = std::move(name);
    state.Speed = speed;
    if (tree && !tree->Children.empty() && tree->Children.front().Clip)
        state.Length = tree->Children.front().Clip->Length;
    state.Tree = std::move(tree);
    return state;
}

}  // namespace eng
