/*
 * Plays an AnimatorController's states on layers: it advances their times, takes transitions,
 * poses the bones and reports clip events. SetController copies the parameters and hashes the
 * state names into tables that share the controller's layer and state indices. Play and CrossFade
 * resolve a name or hash to such indices and rewrite the layer's LayerState. Advance, called by
 * AnimationSystem while the component is enabled, steps each layer, collects passed events in
 * _passed and checks transitions, then writes one pose and finally calls the event handlers.
 * Transitions and blend trees read the parameters during that step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/BlendTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// 32-bit FNV-1a: each byte is xored in, then the hash is multiplied, with unsigned wraparound. The
// cast to unsigned char keeps bytes above 127 from being sign-extended, so a text hashes the same
// whether char is signed or not.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Drops everything tied to the old controller, then builds the tables for the new one. _passed
// must be emptied because it points at events the old controller owns. A null controller leaves
// the animator empty, and the playing methods then find no state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _parameters.clear();
    _stateHashes.clear();
    _stateFullHashes.clear();
    _layers.clear();
    _passed.clear();
    _pose.Clear();
    _hasMotion = false;
    if (!_controller) return;
    for (const auto& parameter : _controller->Parameters)
        _parameters.push_back(
            Parameter{StringToHash(parameter.Name), parameter.Type, parameter.DefaultValue});
    for (const auto& layer : _controller->Layers) {
        LayerState state;
        state.Weight = layer.Weight;
        // Pushed even for a layer without states, so that an index means the same layer in
        // _layers, both hash tables and the controller.
        _layers.push_back(state);
        auto& hashes = _stateHashes.emplace_back();
        auto& fullHashes = _stateFullHashes.emplace_back();
        for (const auto& s : layer.States) {
            hashes.push_back(StringToHash(s.Name));
            // A state Run on a layer Base answers to both "Run" and "Base.Run".
            fullHashes.push_back(StringToHash(layer.Name + "." + s.Name));
            // With no clip or tree in any state, Advance skips the pose work.
            _hasMotion |= s.Motion != nullptr || s.Tree != nullptr;
        }
    }
}

// ---- parameters ----

const float* Animator::FindParameter(int hash, AnimatorParameterType type) const {
    // The type must match too: a Float asked for as a Bool is not found.
    for (const Parameter& parameter : _parameters) {
        if (parameter.Hash == hash && parameter.Type == type) return &parameter.Value;
    }
    return nullptr;
}

float* Animator::FindParameter(int hash, AnimatorParameterType type) {
    return const_cast<float*>(static_cast<const Animator*>(this)->FindParameter(hash, type));
}

const float* Animator::NamedParameter(const std::string& name, AnimatorParameterType type) const {
    // Null after the warning, so setters do nothing and getters return false or 0.
    const float* value = FindParameter(StringToHash(name), type);
    if (!value) Log::Warning("Animator: parameter '" + name + "' does not exist");
    return value;
}

float* Animator::NamedParameter(const std::string& name, AnimatorParameterType type) {
    return const_cast<float*>(static_cast<const Animator*>(this)->NamedParameter(name, type));
}

const float* Animator::HashedParameter(int hash, AnimatorParameterType type) const {
    const float* value = FindParameter(hash, type);
    if (!value) Log::Warning("Animator: parameter hash " + std::to_string(hash) + " does not exist");
    return value;
}

float* Animator::HashedParameter(int hash, AnimatorParameterType type) {
    return const_cast<float*>(static_cast<const Animator*>(this)->HashedParameter(hash, type));
}

void Animator::SetBool(const std::string& name, bool value) {
    // Parameters of every type are stored as floats; a Bool is 1 or 0, which is what If and IfNot
    // test.
    if (float* v = NamedParameter(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
void Animator::SetBool(int id, bool value) {
    if (float* v = HashedParameter(id, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const float* v = NamedParameter(name, AnimatorParameterType::Bool);
    return v && *v != 0.0f;
}
bool Animator::GetBool(int id) const {
    const float* v = HashedParameter(id, AnimatorParameterType::Bool);
    return v && *v != 0.0f;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = NamedParameter(name, AnimatorParameterType::Float)) *v = value;
}
void Animator::SetFloat(int id, float value) {
    if (float* v = HashedParameter(id, AnimatorParameterType::Float)) *v = value;
}
float Animator::GetFloat(const std::string& name) const {
    const float* v = NamedParameter(name, AnimatorParameterType::Float);
    return v ? *v : 0.0f;
}
float Animator::GetFloat(int id) const {
    const float* v = HashedParameter(id, AnimatorParameterType::Float);
    return v ? *v : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (float* v = NamedParameter(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
void Animator::SetInteger(int id, int value) {
    if (float* v = HashedParameter(id, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const float* v = NamedParameter(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(*v) : 0;
}
int Animator::GetInteger(int id) const {
    const float* v = HashedParameter(id, AnimatorParameterType::Int);
    return v ? static_cast<int>(*v) : 0;
}
void Animator::SetTrigger(const std::string& name) {
    // Stays set across frames; a taken transition that names it, or ResetTrigger, clears it.
    if (float* v = NamedParameter(name, AnimatorParameterType::Trigger)) *v = 1.0f;
}
void Animator::SetTrigger(int id) {
    if (float* v = HashedParameter(id, AnimatorParameterType::Trigger)) *v = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (float* v = NamedParameter(name, AnimatorParameterType::Trigger)) *v = 0.0f;
}
void Animator::ResetTrigger(int id) {
    if (float* v = HashedParameter(id, AnimatorParameterType::Trigger)) *v = 0.0f;
}

// ---- states ----

const AnimatorState& Animator::StateAt(int layer, int state) const {
    return _controller->Layers[static_cast<std::size_t>(layer)].States[static_cast<std::size_t>(state)];
}

int Animator::FindState(int layer, int hash) const {
    const auto& hashes = _stateHashes[static_cast<std::size_t>(layer)];
    const auto& fullHashes = _stateFullHashes[static_cast<std::size_t>(layer)];
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        if (hashes[i] == hash || fullHashes[i] == hash) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::ResolveState(int hash, int& layer, int& state) const {
    if (!_controller) return false;
    // A negative layer searches all layers from 0 up and reports the first hit through `layer`;
    // otherwise just the given one is searched, and an index past the last finds nothing.
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int l = first; l <= last && l < LayerCount(); ++l) {
        state = FindState(l, hash);
        if (state >= 0) {
            layer = l;
            return true;
        }
    }
    return false;
}

// Hard cut to a state. Fresh makes the next step include events lying exactly at the start time,
// and Previous = -1 ends any fade under way.
void Animator::Enter(int layer, int state, double time) {
    LayerState& current = _layers[static_cast<std::size_t>(layer)];
    current.State = state;
    current.Time = time;
    current.Fresh = true;
    current.Previous = -1;
}

void Animator::StartFade(int layer, int state, double time, float seconds) {
    LayerState& current = _layers[static_cast<std::size_t>(layer)];
    const int previous = current.State;
    const double previousTime = current.Time;
    Enter(layer, state, time);
    // A fade of no length stays the cut Enter made, so a fade under way has a duration to divide
    // by.
    if (seconds <= 0.0f) return;
    // Just one outgoing state is kept: a fade begun during another one drops the older source at
    // once.
    current.Previous = previous;
    current.PreviousTime = previousTime;
    current.FadeDuration = seconds;
    current.FadeElapsed = 0.0;
}

void Animator::PlayResolved(int layer, int state, float normalizedTime) {
    const LayerState& current = _layers[static_cast<std::size_t>(layer)];
    double time = 0.0;
    // A finite time is a fraction of the state's length: 0.5 in a 2 second state starts at 1
    // second. With a non-finite one, the state already playing keeps its time and another starts
    // at 0.
    if (std::isfinite(normalizedTime)) {
        time = static_cast<double>(normalizedTime) * StateAt(layer, state).Length;
    } else if (current.State == state) {
        time = current.Time;
    }
    Enter(layer, state, time);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!_controller) {
        Log::Warning("Animator: no controller to play '" + stateName + "'");
        return;
    }
    int state = -1;
    if (!ResolveState(StringToHash(stateName), layer, state)) {
        Log::Warning("Animator: state '" + stateName + "' could not be found");
        return;
    }
    PlayResolved(layer, state, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveState(stateHash, layer, state)) {
        Log::Warning("Animator: state hash " + std::to_string(stateHash) + " could not be found");
        return;
    }
    PlayResolved(layer, state, normalizedTime);
}

void Animator::CrossFadeResolved(int layer, int state, float seconds, double offsetSeconds) {
    StartFade(layer, state, std::max(0.0, offsetSeconds), seconds);
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer,
                         float normalizedOffset) {
    int state = -1;
    if (!ResolveState(StringToHash(stateName), layer, state)) {
        Log::Warning("Animator: state '" + stateName + "' could not be found");
        return;
    }
    CrossFade(_stateHashes[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)],
              normalizedDuration, layer, normalizedOffset);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    int state = -1;
    if (!ResolveState(stateHash, layer, state)) {
        Log::Warning("Animator: state hash " + std::to_string(stateHash) + " could not be found");
        return;
    }
    // The duration is a fraction of the current state's length, the offset one of the target's:
    // 0.25 out of a 2 second state fades for 0.5 seconds.
    const float sourceLength = StateAt(layer, _layers[static_cast<std::size_t>(layer)].State).Length;
    const double offset = std::isfinite(normalizedOffset)
                              ? static_cast<double>(normalizedOffset) * StateAt(layer, state).Length
                              : 0.0;
    CrossFadeResolved(layer, state, normalizedDuration * sourceLength, offset);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer,
                                    float offsetSeconds) {
    int state = -1;
    if (!ResolveState(StringToHash(stateName), layer, state)) {
        Log::Warning("Animator: state '" + stateName + "' could not be found");
        return;
    }
    CrossFadeResolved(layer, state, seconds, offsetSeconds);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float offsetSeconds) {
    int state = -1;
    if (!ResolveState(stateHash, layer, state)) {
        Log::Warning("Animator: state hash " + std::to_string(stateHash) + " could not be found");
        return;
    }
    CrossFadeResolved(layer, state, seconds, offsetSeconds);
}

std::string Animator::GetCurrentStateName(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return {};
    const auto& states = _controller->Layers[static_cast<std::size_t>(layer)].States;
    const int state = _layers[static_cast<std::size_t>(layer)].State;
    return state < static_cast<int>(states.size()) ? states[static_cast<std::size_t>(state)].Name
                                                   : std::string();
}

int Animator::GetCurrentStateHash(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return 0;
    const auto& hashes = _stateHashes[static_cast<std::size_t>(layer)];
    const int state = _layers[static_cast<std::size_t>(layer)].State;
    return state < static_cast<int>(hashes.size()) ? hashes[static_cast<std::size_t>(state)] : 0;
}

bool Animator::IsInState(int layer, const std::string& stateName) const {
    // An empty name is refused because GetCurrentStateName also returns one when it has no state
    // to report.
    return !stateName.empty() && GetCurrentStateName(layer) == stateName;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<std::size_t>(layer)].Previous >= 0;
}

float Animator::GetStateWeight(int layer, const std::string& stateName) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return 0.0f;
    const LayerState& current = _layers[static_cast<std::size_t>(layer)];
    const int state = FindState(layer, StringToHash(stateName));
    if (state < 0) return 0.0f;
    // The share of the incoming state. After 0.1 of a 0.4 second fade it is 0.25, leaving 0.75 for
    // the outgoing one; without a fade the current state has 1.
    const float fade =
        current.Previous >= 0
            ? static_cast<float>(std::clamp(current.FadeElapsed / current.FadeDuration, 0.0, 1.0))
            : 1.0f;
    float weight = 0.0f;
    if (state == current.State) weight += fade;
    // Not an else: a state fading into itself is both, and its shares add up to 1.
    if (state == current.Previous) weight += 1.0f - fade;
    return weight;
}

float Animator::GetNormalizedTime(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return 0.0f;
    const auto& states = _controller->Layers[static_cast<std::size_t>(layer)].States;
    const LayerState& current = _layers[static_cast<std::size_t>(layer)];
    if (current.State >= static_cast<int>(states.size())) return 0.0f;
    const float length = states[static_cast<std::size_t>(current.State)].Length;
    // Not wrapped for loops: 3 seconds into a 2 second loop reads 1.5, in its second pass. A state
    // of no length reads 1, as if finished.
    return length > 0.0f ? static_cast<float>(current.Time / length) : 1.0f;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    if (!_controller) return -1;
    for (std::size_t i = 0; i < _controller->Layers.size(); ++i) {
        if (_controller->Layers[i].Name == layerName) return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? _layers[static_cast<std::size_t>(layer)].Weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Stored as given; ApplyPose clamps it to 0..1 and plays layer 0 at full weight regardless.
    if (layer >= 0 && layer < LayerCount()) _layers[static_cast<std::size_t>(layer)].Weight = weight;
}

// ---- the frame's step ----

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.Conditions) {
        const int hash = StringToHash(condition.Parameter);
        const Parameter* parameter = nullptr;
        for (const Parameter& p : _parameters) {
            if (p.Hash == hash) parameter = &p;
        }
        // A condition on an unknown parameter blocks the transition, without a warning.
        if (!parameter) return false;
        const float v = parameter->Value;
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

// Takes at most one transition per layer and step, the first in the controller's order that fits,
// so that order sets priority. It also runs during a fade, and a transition taken then replaces
// that fade.
void Animator::TakeTransitions(int l) {
    const AnimatorLayer& layer = _controller->Layers[static_cast<std::size_t>(l)];
    const AnimatorState& state = StateAt(l, _layers[static_cast<std::size_t>(l)].State);
    for (const auto& transition : layer.Transitions) {
        if (!transition.From.empty() && transition.From != state.Name) continue;
        if (transition.To == state.Name && transition.From.empty()) continue;  // any-state into itself
        // Normalized time keeps growing in a loop, so an exit time of 0.9 delays the transition in
        // the first pass and no longer holds it back later.
        if (transition.HasExitTime && GetNormalizedTime(l) < transition.ExitTime) continue;
        if (!ConditionsHold(transition)) continue;
        const int next = FindState(l, StringToHash(transition.To));
        if (next < 0) continue;
        // Triggers are used up just when their transition is taken, so one that waits for its exit
        // time keeps them set. Parameters are shared, so layers stepped after this one see the
        // trigger cleared.
        for (const auto& condition : transition.Conditions) {
            if (float* trigger =
                    FindParameter(StringToHash(condition.Parameter), AnimatorParameterType::Trigger))
                *trigger = 0.0f;
        }
        // `state` is still the one being left: a Duration of 0.25 means 0.25 seconds when fixed,
        // or else 0.5 seconds out of a 2 second state.
        const float seconds =
            transition.HasFixedDuration ? transition.Duration : transition.Duration * state.Length;
        StartFade(l, next, static_cast<double>(transition.Offset) * StateAt(l, next).Length, seconds);
        break;
    }
}

// Gathers the events whose time lies after `from` and up to `to`. Leaving out `from` keeps an
// event on the border of two steps from counting in both; a fresh state has no earlier step, so
// its start is included. The pointers lead into the controller's own events, in list order rather
// than time order.
void Animator::CollectEvents(const AnimatorState& state, double from, double to, bool fresh) {
    if (state.Events.empty() || state.Length <= 0.0f) return;
    const double length = state.Length;
    auto passed = [&](double t) { return (t > from || (fresh && t >= from)) && t <= to; };
    for (const auto& event : state.Events) {
        if (!state.Loop) {
            if (passed(event.Time)) _passed.push_back(&event);
            continue;
        }
        // Every pass of the event's time, loops included.
        for (double k = std::max(0.0, std::floor((from - event.Time) / length));
             event.Time + k * length <= to; k += 1.0) {
            // State time runs on through loops, so k is the pass number. With length 2, an event
            // at 0.5 and a step from 1.9 to 2.6, k starts at 0, where 0.5 is too early; k = 1
            // gives 2.5, which is passed; k = 2 gives 4.5 and ends the loop.
            if (passed(event.Time + k * length)) _passed.push_back(&event);
        }
    }
}

// Steps each layer, then writes the pose, then dispatches events. Handlers come last because they
// may play states or replace the controller, which would change the layers under the loop.
void Animator::Advance(float deltaTime) {
    if (!_controller) return;
    const double step = static_cast<double>(deltaTime) * Speed;
    _passed.clear();
    for (int l = 0; l < LayerCount(); ++l) {
        if (_controller->Layers[static_cast<std::size_t>(l)].States.empty()) continue;
        LayerState& current = _layers[static_cast<std::size_t>(l)];
        auto advance = [&](int stateIndex, double& time, bool fresh) {
            const AnimatorState& state = StateAt(l, stateIndex);
            const double from = time;
            double to = from + step * state.Speed;
            if (!state.Loop) to = std::min(to, static_cast<double>(state.Length));
            // Time does not run backwards: with a negative speed it stands still, and a 2 second
            // state that does not loop, started at 3 seconds, stays at 3.
            time = std::max(from, to);
            CollectEvents(state, from, time, fresh);
        };
        if (current.Previous >= 0) {
            advance(current.Previous, current.PreviousTime, false);
            // The fade follows the animator's Speed but not the states' own.
            current.FadeElapsed += step;
        }
        advance(current.State, current.Time, current.Fresh);
        if (step > 0.0) current.Fresh = false;
        // Ended before the transitions and the pose, so the pose no longer blends in the finished
        // source.
        if (current.Previous >= 0 && current.FadeElapsed >= current.FadeDuration) current.Previous = -1;
        // After the times have moved, so exit times see this step; a state entered here first
        // moves in the next Advance.
        TakeTransitions(l);
    }
    if (_hasMotion) ApplyPose();
    DispatchEvents();
}

// Lists the clips a state plays at `time`, with their weights. A single Motion takes precedence
// over a Tree; with neither the list stays empty.
void Animator::MotionOf(const AnimatorState& state, double time,
                        std::vector<AnimatorPose::WeightedClip>& out) {
    out.clear();
    if (state.Motion) {
        out.push_back({state.Motion.get(), static_cast<float>(time), 1.0f});
        return;
    }
    if (!state.Tree) return;
    const BlendTree& tree = *state.Tree;
    const float* x = FindParameter(StringToHash(tree.ParameterX), AnimatorParameterType::Float);
    const float* y = FindParameter(StringToHash(tree.ParameterY), AnimatorParameterType::Float);
    tree.Weights(x ? *x : 0.0f, y ? *y : 0.0f, _treeWeights);
    // The tree's clips keep in step: each at the state's fraction of its own length.
    const double phase = state.Length > 0.0f ? time / state.Length : 0.0;
    for (std::size_t i = 0; i < tree.Children.size(); ++i) {
        const AnimationClip* clip = tree.Children[i].Clip.get();
        // At 0.25 seconds of a 1 second state the phase is 0.25, so a 0.8 second clip is sampled
        // at 0.2 seconds.
        if (clip) out.push_back({clip, static_cast<float>(phase * clip->Length), _treeWeights[i]});
    }
}

void Animator::ApplyPose() {
    _pose.Begin(GetTransform());
    for (int l = 0; l < LayerCount(); ++l) {
        if (_controller->Layers[static_cast<std::size_t>(l)].States.empty()) continue;
        const LayerState& current = _layers[static_cast<std::size_t>(l)];
        MotionOf(StateAt(l, current.State), current.Time, _toClips);
        // Cleared for each layer, or the outgoing clips of the one before would be blended in.
        _fromClips.clear();
        float fade = 1.0f;
        if (current.Previous >= 0) {
            MotionOf(StateAt(l, current.Previous), current.PreviousTime, _fromClips);
            fade = static_cast<float>(std::clamp(current.FadeElapsed / current.FadeDuration, 0.0, 1.0));
        }
        const float weight = l == 0 ? 1.0f : std::clamp(current.Weight, 0.0f, 1.0f);
        _pose.AddLayer(_fromClips, _toClips, fade, weight);
    }
    _pose.Apply();
}

void Animator::DispatchEvents() {
    if (_passed.empty()) return;
    // Handlers may replace the controller: keep this one (and the events it owns) alive meanwhile.
    const auto controller = _controller;
    std::vector<const AnimationEvent*> events;
    // The loop works on a local list because SetController, called from a handler, would clear
    // _passed under it.
    events.swap(_passed);
    for (const AnimationEvent* event : events) {
        bool answered = false;
        if (OnAnimationEvent) {
            OnAnimationEvent(event->FunctionName);
            answered = true;
        }
        // By index: a handler may add components.
        const auto& components = GetGameObject().Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get());
            // The |= operator evaluates its right side even when already answered, so each enabled
            // receiver gets the event.
            if (receiver && receiver->IsActiveAndEnabled())
                answered |= receiver->ReceiveAnimationEvent(*event);
        }
        // Warns once per event name, or a looping clip would log it on every pass.
        if (!answered &&
            std::find(_unanswered.begin(), _unanswered.end(), event->FunctionName) == _unanswered.end()) {
            _unanswered.push_back(event->FunctionName);
            Log::Warning("Animator '" + GetName() + "': animation event '" + event->FunctionName +
                         "' has no receiver");
        }
    }
    events.clear();
    if (_passed.empty()) _passed.swap(events);  // keep the capacity
}

// The system holds a plain pointer, so that must be gone before the animator is. Unregistering one
// that is not listed changes nothing, which lets OnDisable and OnDestroy do the same.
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
