#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorPose.h"
#include "engine/core/Component.h"

namespace eng {

/// Plays an AnimatorController: per layer one current state whose time advances every frame (after
/// LateUpdate, scaled time times `Speed`), transitions taken when their conditions hold, cross-fades
/// that blend the state faded out into the state faded in, and the poses of the states' clips (or
/// blend trees, weighed by their float parameters) written to the bones under its object. Clip events passed
/// in a frame are handed, after the frame's poses, to OnAnimationEvent and to every enabled
/// AnimationEventReceiver on its object; an event time is passed in the frame whose advance reaches it (a
/// state entered at an event's time passes it in its first advance). States and parameters are named or
/// addressed by StringToHash of their name (states also by "Layer.State"). Unknown parameter or state names
/// are logged as warnings and ignored.
class Animator : public Component {
public:
    /// The hash by which states and parameters are addressed (32-bit FNV-1a, as an int).
    static int StringToHash(std::string_view name);

    /// Uses `controller`; every layer enters its first state and parameters take their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller (may be null).
    const std::shared_ptr<const AnimatorController>& GetController() const { return _controller; }

    /// Sets a bool parameter.
    void SetBool(const std::string& name, bool value);
    /// Sets a bool parameter by hash.
    void SetBool(int id, bool value);
    /// A bool parameter (false when unknown).
    bool GetBool(const std::string& name) const;
    /// A bool parameter by hash.
    bool GetBool(int id) const;
    /// Sets a float parameter.
    void SetFloat(const std::string& name, float value);
    /// Sets a float parameter by hash.
    void SetFloat(int id, float value);
    /// A float parameter (0 when unknown).
    float GetFloat(const std::string& name) const;
    /// A float parameter by hash.
    float GetFloat(int id) const;
    /// Sets an integer parameter.
    void SetInteger(const std::string& name, int value);
    /// Sets an integer parameter by hash.
    void SetInteger(int id, int value);
    /// An integer parameter (0 when unknown).
    int GetInteger(const std::string& name) const;
    /// An integer parameter by hash.
    int GetInteger(int id) const;
    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(const std::string& name);
    /// Sets a trigger by hash.
    void SetTrigger(int id);
    /// Clears a trigger.
    void ResetTrigger(const std::string& name);
    /// Clears a trigger by hash.
    void ResetTrigger(int id);

    /// Enters state `stateName` on `layer` (-1: the first layer that has it) at once, at `normalizedTime`
    /// (left out: from the start, or where it is when it is already current). Ends a cross-fade.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    /// Play by state hash.
    void Play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    /// Fades from the current state of `layer` into `stateName` over `normalizedDuration` times the
    /// current state's length; the new state starts `normalizedOffset` into its clip (left out: from its
    /// start). A cross-fade begun during another drops the state that was fading out.
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1,
                   float normalizedOffset = -std::numeric_limits<float>::infinity());
    /// CrossFade by state hash.
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedOffset = -std::numeric_limits<float>::infinity());
    /// As CrossFade over `seconds`, the new state starting `offsetSeconds` into its clip.
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1,
                              float offsetSeconds = 0.0f);
    /// CrossFadeInFixedTime by state hash.
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float offsetSeconds = 0.0f);

    /// Name of the current state of `layer` (the one fading in during a cross-fade; empty without a
    /// controller).
    std::string GetCurrentStateName(int layer) const;
    /// Hash of the current state's name (0 without a controller).
    int GetCurrentStateHash(int layer) const;
    /// True when the current state of `layer` is `stateName`.
    bool IsInState(int layer, const std::string& stateName) const;
    /// True while `layer` cross-fades.
    bool IsInTransition(int layer) const;
    /// How much `stateName` counts in `layer`'s pose: 1 for the current state outside a cross-fade,
    /// the fade's progress for the state fading in and the rest for the one fading out, else 0.
    float GetStateWeight(int layer, const std::string& stateName) const;
    /// Normalised time of the current state of `layer` (loops counted: 1.5 is half into the second).
    float GetNormalizedTime(int layer) const;
    /// Number of layers.
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// Index of the layer named `layerName`, or -1.
    int GetLayerIndex(const std::string& layerName) const;
    /// Weight of `layer` (0 when out of range).
    float GetLayerWeight(int layer) const;
    /// Sets the weight of `layer` (the first layer's pose counts in full whatever its weight).
    void SetLayerWeight(int layer, float weight);

    /// Advances every layer by `deltaTime` seconds, poses the bones and hands out the events passed
    /// (the frame hook does this; tests may call it).
    void Advance(float deltaTime);

    /// Playback speed multiplier (1 by default; 0 holds every state and fade).
    float Speed = 1.0f;
    /// Receives the function name of each clip event passed (may be empty).
    std::function<void(const std::string&)> OnAnimationEvent;

    ~Animator() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct LayerState {
        int State = 0;
        double Time = 0.0;  // seconds into the current state, loops included
        float Weight = 1.0f;
        bool Fresh = true;  // entered since its last advance: its start time counts as passed
        int Previous = -1;  // the state fading out, or -1
        double PreviousTime = 0.0;
        double FadeDuration = 0.0;
        double FadeElapsed = 0.0;
    };
    struct Parameter {
        int Hash = 0;
        AnimatorParameterType Type = AnimatorParameterType::Bool;
        float Value = 0.0f;
    };

    float* FindParameter(int hash, AnimatorParameterType type);
    const float* FindParameter(int hash, AnimatorParameterType type) const;
    float* NamedParameter(const std::string& name, AnimatorParameterType type);
    const float* NamedParameter(const std::string& name, AnimatorParameterType type) const;
    float* HashedParameter(int hash, AnimatorParameterType type);
    const float* HashedParameter(int hash, AnimatorParameterType type) const;
    int FindState(int layer, int hash) const;
    bool ResolveState(int hash, int& layer, int& state) const;
    const AnimatorState& StateAt(int layer, int state) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Enter(int layer, int state, double time);
    void StartFade(int layer, int state, double time, float seconds);
    void PlayResolved(int layer, int state, float normalizedTime);
    void CrossFadeResolved(int layer, int state, float seconds, double offsetSeconds);
    void TakeTransitions(int layer);
    void CollectEvents(const AnimatorState& state, double from, double to, bool fresh);
    void MotionOf(const AnimatorState& state, double time, std::vector<AnimatorPose::WeightedClip>& out);
    void ApplyPose();
    void DispatchEvents();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::vector<std::vector<int>> _stateHashes;      // per layer, per state: hash of the name
    std::vector<std::vector<int>> _stateFullHashes;  // and of "Layer.State"
    std::vector<LayerState> _layers;
    std::vector<const AnimationEvent*> _passed;  // this frame's events, in order
    std::vector<std::string> _unanswered;        // event names already warned about
    bool _hasMotion = false;
    AnimatorPose _pose;
    std::vector<AnimatorPose::WeightedClip> _fromClips;  // reused every frame
    std::vector<AnimatorPose::WeightedClip> _toClips;
    std::vector<float> _treeWeights;
};

}  // namespace eng
