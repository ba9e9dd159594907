#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

/// Plays an AnimatorController: per layer one current state whose time advances every frame (after
/// LateUpdate, scaled time times `Speed`), transitions taken when their conditions hold, and the
/// clip events passed reported to the event receiver. Unknown parameter or state names are logged
/// as warnings and ignored.
class Animator : public Component {
public:
    /// Uses `controller`; every layer enters its first state and parameters take their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller (may be null).
    const std::shared_ptr<const AnimatorController>& GetController() const { return _controller; }

    /// Sets a bool parameter.
    void SetBool(const std::string& name, bool value);
    /// A bool parameter (false when unknown).
    bool GetBool(const std::string& name) const;
    /// Sets a float parameter.
    void SetFloat(const std::string& name, float value);
    /// A float parameter (0 when unknown).
    float GetFloat(const std::string& name) const;
    /// Sets an integer parameter.
    void SetInteger(const std::string& name, int value);
    /// An integer parameter (0 when unknown).
    int GetInteger(const std::string& name) const;
    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(const std::string& name);
    /// Clears a trigger.
    void ResetTrigger(const std::string& name);

    /// Enters state `stateName` on `layer` (-1: the first layer that has it) at `normalizedTime`
    /// (left out: from the start, or where it is when it is already current).
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    /// Name of the current state of `layer` (empty without a controller).
    std::string GetCurrentStateName(int layer) const;
    /// True when the current state of `layer` is `stateName`.
    bool IsInState(int layer, const std::string& stateName) const;
    /// Normalised time of the current state of `layer` (loops counted: 1.5 is half into the second).
    float GetNormalizedTime(int layer) const;
    /// Number of layers.
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// Weight of `layer` (0 when out of range).
    float GetLayerWeight(int layer) const;
    /// Sets the weight of `layer`.
    void SetLayerWeight(int layer, float weight);

    /// Advances every layer by `deltaTime` seconds (the frame hook does this; tests may call it).
    void Advance(float deltaTime);

    /// Playback speed multiplier (1 by default).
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
        float Time = 0.0f;  // seconds into the current state, loops included
        float Weight = 1.0f;
    };

    float* FindParameter(const std::string& name, AnimatorParameterType type);
    const float* FindParameter(const std::string& name, AnimatorParameterType type) const;
    int FindState(int layer, const std::string& name) const;
    bool ConditionsHold(const AnimatorTransition& transition);
    void Enter(int layer, int state, float time);
    void FireEvents(const AnimatorState& state, float from, float to);

    std::shared_ptr<const AnimatorController> _controller;
    std::unordered_map<std::string, float> _values;
    std::vector<LayerState> _layers;
};

}  // namespace eng
