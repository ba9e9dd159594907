#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"

namespace eng {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _layers.clear();
    if (!_controller) return;
    for (const auto& parameter : _controller->Parameters) _values[parameter.Name] = parameter.DefaultValue;
    for (const auto& layer : _controller->Layers) _layers.push_back(LayerState{0, 0.0f, layer.Weight});
}

float* Animator::FindParameter(const std::string& name, AnimatorParameterType type) {
    return const_cast<float*>(static_cast<const Animator*>(this)->FindParameter(name, type));
}

const float* Animator::FindParameter(const std::string& name, AnimatorParameterType type) const {
    if (_controller) {
        for (const auto& parameter : _controller->Parameters) {
            if (parameter.Name == name && parameter.Type == type) return &_values.at(name);
        }
    }
    Log::Warning("Animator: parameter '" + name + "' does not exist");
    return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (float* v = FindParameter(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const float* v = FindParameter(name, AnimatorParameterType::Bool);
    return v && *v != 0.0f;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = FindParameter(name, AnimatorParameterType::Float)) *v = value;
}
float Animator::GetFloat(const std::string& name) const {
    const float* v = FindParameter(name, AnimatorParameterType::Float);
    return v ? *v : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (float* v = FindParameter(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const float* v = FindParameter(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(*v) : 0;
}
void Animator::SetTrigger(const std::string& name) {
    if (float* v = FindParameter(name, AnimatorParameterType::Trigger)) *v = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (float* v = FindParameter(name, AnimatorParameterType::Trigger)) *v = 0.0f;
}

int Animator::FindState(int layer, const std::string& name) const {
    const auto& states = _controller->Layers[static_cast<std::size_t>(layer)].States;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!_controller) {
        Log::Warning("Animator: no controller to play '" + stateName + "'");
        return;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int l = first; l <= last && l < LayerCount(); ++l) {
        const int state = FindState(l, stateName);
        if (state < 0) continue;
        const float length =
            _controller->Layers[static_cast<std::size_t>(l)].States[static_cast<std::size_t>(state)].Length;
        float time = 0.0f;
        if (std::isfinite(normalizedTime)) {
            time = normalizedTime * length;
        } else if (_layers[static_cast<std::size_t>(l)].State == state) {
            time = _layers[static_cast<std::size_t>(l)].Time;
        }
        Enter(l, state, time);
        return;
    }
    Log::Warning("Animator: state '" + stateName + "' could not be found");
}

void Animator::Enter(int layer, int state, float time) {
    _layers[static_cast<std::size_t>(layer)].State = state;
    _layers[static_cast<std::size_t>(layer)].Time = time;
}

std::string Animator::GetCurrentStateName(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return {};
    const auto& states = _controller->Layers[static_cast<std::size_t>(layer)].States;
    const int state = _layers[static_cast<std::size_t>(layer)].State;
    return state < static_cast<int>(states.size()) ? states[static_cast<std::size_t>(state)].Name
                                                   : std::string();
}

bool Animator::IsInState(int layer, const std::string& stateName) const {
    return !stateName.empty() && GetCurrentStateName(layer) == stateName;
}

float Animator::GetNormalizedTime(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return 0.0f;
    const auto& states = _controller->Layers[static_cast<std::size_t>(layer)].States;
    const LayerState& current = _layers[static_cast<std::size_t>(layer)];
    if (current.State >= static_cast<int>(states.size())) return 0.0f;
    const float length = states[static_cast<std::size_t>(current.State)].Length;
    return length > 0.0f ? current.Time / length : 1.0f;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? _layers[static_cast<std::size_t>(layer)].Weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) _layers[static_cast<std::size_t>(layer)].Weight = weight;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) {
    for (const auto& condition : transition.Conditions) {
        auto it = _values.find(condition.Parameter);
        if (it == _values.end()) return false;
        const float v = it->second;
        bool holds = false;
        switch (condition.Mode) {
            case AnimatorConditionMode::If:
                holds = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > condition.Threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < condition.Threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = v == condition.Threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v != condition.Threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
    if (!OnAnimationEvent || state.Events.empty() || state.Length <= 0.0f) return;
    const float length = state.Length;
    for (const auto& event : state.Events) {
        if (!state.Loop) {
            // Held at its end: an event at the very end fires once, when the end is reached.
            const bool reached = event.Time < to || (to >= length && from < length && event.Time <= length);
            if (event.Time >= from && reached) OnAnimationEvent(event.FunctionName);
            continue;
        }
        // Every pass of the event's time, loops included.
        for (float k = std::max(0.0f, std::ceil((from - event.Time) / length)); event.Time + k * length < to;
             k += 1.0f) {
            OnAnimationEvent(event.FunctionName);
        }
    }
}

void Animator::Advance(float deltaTime) {
    if (!_controller) return;
    for (int l = 0; l < LayerCount(); ++l) {
        const AnimatorLayer& layer = _controller->Layers[static_cast<std::size_t>(l)];
        if (layer.States.empty()) continue;
        LayerState& current = _layers[static_cast<std::size_t>(l)];
        const AnimatorState& state = layer.States[static_cast<std::size_t>(current.State)];
        const float from = current.Time;
        float to = from + deltaTime * Speed * state.Speed;
        if (!state.Loop && to > state.Length) to = state.Length;
        current.Time = to;
        FireEvents(state, from, to);

        for (const auto& transition : layer.Transitions) {
            if (!transition.From.empty() && transition.From != state.Name) continue;
            if (transition.To == state.Name && transition.From.empty()) continue;  // any-state into itself
            if (transition.HasExitTime && GetNormalizedTime(l) < transition.ExitTime) continue;
            if (!ConditionsHold(transition)) continue;
            const int next = FindState(l, transition.To);
            if (next < 0) continue;
            for (const auto& condition : transition.Conditions) {
                for (const auto& parameter : _controller->Parameters) {
                    if (parameter.Name == condition.Parameter &&
                        parameter.Type == AnimatorParameterType::Trigger) {
                        _values[parameter.Name] = 0.0f;
                    }
                }
            }
            Enter(l, next, 0.0f);
            break;
        }
    }
}

Animator::~Animator() {
    AnimationSystem::Unregister(this);
}

void Animator::OnEnable() {
    AnimationSystem::Register(this);
}

void Animator::OnDisable() {
    AnimationSystem::Unregister(this);
}

void Animator::OnDestroy() {
    AnimationSystem::Unregister(this);
}

}  // namespace eng
