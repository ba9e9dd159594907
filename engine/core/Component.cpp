/*
 * Moves a component between enabled, disabled and destroyed, and runs its routines. The _live flag
 * pairs each OnEnable with one OnDisable; it changes before the callback runs, so a nested call
 * already sees the new state. Destruction stops routines, runs the callbacks, leaves the registry
 * and last erases the component from its object's list, which frees it.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LifecycleCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace eng {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

const std::string& Component::GetName() const {
    // Static, so the reference returned for a component without an object stays valid after the
    // call.
    static const std::string none;
    return _gameObject ? _gameObject->GetName() : none;
}

void Component::SetName(std::string name) {
    if (_gameObject) _gameObject->SetName(std::move(name));
}

const std::string& Component::GetTag() const {
    return _gameObject->GetTag();
}

bool Component::CompareTag(std::string_view tag) const {
    return _gameObject->CompareTag(tag);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake only the flag is stored; GameObject reads it when it wakes the component and
    // decides on OnEnable then.
    if (!_gameObject || !_awake || !IsAlive()) return;
    if (enabled && _gameObject->ActiveInHierarchy() && !_live) {
        _live = true;
        LifecycleCall(*this, "OnEnable", [this] { OnEnable(); });
        if (!_started) SceneManager::QueueStart(this);
    } else if (!enabled && _live) {
        _live = false;
        LifecycleCall(*this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.IsValid()) {
        Log::Error("StartRoutine on '" + GetName() + "': the routine is empty");
        return {};
    }
    if (!IsAlive() || IsDestroyRequested() || !_gameObject || !_gameObject->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + GetName() +
                   "' is inactive or destroyed");
        return {};
    }
    auto run = std::make_shared<detail::RoutineRun>();
    run->Host = this;
    run->HostLife = Life();
    run->State = routine.State();
    run->Running = true;
    // The run is listed before its first step, so a StopAllRoutines called from inside that step
    // finds it. After Step only locals are used.
    _routines.push_back(run);
    RoutineHandle handle(run);
    run->Step();
    return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto run = handle.Run();
    if (!run || run->Host != this) return;
    run->Stop();
}

void Component::StopRoutine(const Routine& routine) {
    if (!routine.IsValid()) return;
    // Walks a copy, so that a change to _routines during Stop cannot upset the loop.
    auto runs = _routines;
    for (auto& run : runs)
        if (run->State == routine.State()) run->Stop();
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return;
    // Taking the list first means a routine started while these stop lands in the emptied
    // _routines and is not part of this pass.
    auto runs = std::move(_routines);
    _routines.clear();
    for (auto& run : runs) run->Stop();
}

std::size_t Component::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& r) { return r->Running; }));
}

void Component::DestroyNow() {
    if (!IsAlive()) return;
    // The game object keeps a plain pointer to its Transform and uses it for parent, children and
    // scene, so it must not lose it alone.
    if (ComponentTypes::Is<Transform>(this, _typeId)) {
        Log::Error("Can't destroy the Transform of '" + GetName() + "'; destroy the game object instead");
        return;
    }
    StopAllRoutines();
    if (_live) {
        _live = false;
        LifecycleCall(*this, "OnDisable", [this] { OnDisable(); });
    }
    if (_awake) LifecycleCall(*this, "OnDestroy", [this] { OnDestroy(); });
    StopAllRoutines();  // OnDisable/OnDestroy may have started some
    SceneManager::UnregisterComponent(this);
    MarkDead();
    auto& list = _gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    if (it != list.end()) {
        auto& types = _gameObject->_componentTypes;
        // Both lists share one index: for the third component, it - begin is 2 and entry 2 goes
        // from each. The type goes first, because erasing from list makes the iterator invalid.
        types.erase(types.begin() + (it - list.begin()));
        list.erase(it);  // frees this
    }
}

}  // namespace eng
