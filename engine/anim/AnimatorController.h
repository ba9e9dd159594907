#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimationClip;
class BlendTree;

/// Kind of an animator parameter.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A parameter of an animator controller with its default value.
struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    float DefaultValue = 0.0f;  ///< a float, an integer, or 0/1 for bools and triggers
};

/// A named moment of a state's clip: the animator calls the handlers registered under FunctionName
/// by the AnimationEventReceivers of its object.
struct AnimationEvent {
    float Time = 0.0f;  ///< seconds into the clip
    std::string FunctionName;
    float FloatParameter = 0.0f;  ///< values handed to a handler that takes the event
    int IntParameter = 0;
    std::string StringParameter{};
};

/// How a transition condition tests its parameter.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test of a transition on a parameter.
struct AnimatorCondition {
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    std::string Parameter;
    float Threshold = 0.0f;
};

/// A change of state: from `From` (empty: from any state) to `To` once every condition holds
/// (and, with `HasExitTime`, once the source state's normalised time has reached `ExitTime`). The new
/// state fades in over `Duration`: seconds with `HasFixedDuration`, else a fraction of the source
/// state's length; 0 switches at once. It starts `Offset` (normalised) into its clip.
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    float Duration = 0.0f;
    bool HasFixedDuration = true;
    float Offset = 0.0f;
};

/// A state of a layer: a timeline of `Length` seconds played at `Speed`, looping or held at its end,
/// with its events; with a `Motion` clip, or a `Tree` of clips, it also poses the model's bones.
struct AnimatorState {
    std::string Name;
    float Length = 1.0f;
    float Speed = 1.0f;
    bool Loop = true;
    std::vector<AnimationEvent> Events{};
    std::shared_ptr<const AnimationClip> Motion{};
    std::shared_ptr<const BlendTree> Tree{};

    /// A state named `name` that plays `clip` (its length, looping and events) at `speed`.
    static AnimatorState FromClip(std::string name, std::shared_ptr<const AnimationClip> clip,
                                  float speed = 1.0f);
    /// A looping state named `name` that plays `tree`, as long as its first clip.
    static AnimatorState FromBlendTree(std::string name, std::shared_ptr<const BlendTree> tree,
                                       float speed = 1.0f);
};

/// A layer: its states (the first is the default), its transitions and its weight. A layer poses
/// the bones its states' clips have tracks for, over what the layers below it made, by its weight
/// (the first layer always counts in full).
struct AnimatorLayer {
    std::string Name;
    float Weight = 1.0f;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
};

/// What an Animator plays: layers of states and the parameters their transitions test.
struct AnimatorController {
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;
};

}  // namespace eng
