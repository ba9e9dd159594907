#pragma once

#include <string>
#include <vector>

namespace eng {

/// Kind of an animator parameter.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A parameter of an animator controller with its default value.
struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    float DefaultValue = 0.0f;  ///< a float, an integer, or 0/1 for bools and triggers
};

/// A named moment of a state's clip, reported to the animator's event receiver.
struct AnimationEvent {
    float Time = 0.0f;  ///< seconds into the clip
    std::string FunctionName;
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
/// (and, with `HasExitTime`, once the source state's normalised time has reached `ExitTime`).
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
};

/// A state of a layer: a clip of `Length` seconds played at `Speed`, looping or held at its end.
struct AnimatorState {
    std::string Name;
    float Length = 1.0f;
    float Speed = 1.0f;
    bool Loop = true;
    std::vector<AnimationEvent> Events;
};

/// A layer: its states (the first is the default), its transitions and its weight.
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
