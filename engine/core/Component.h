#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class Collider;

/// A behaviour attached to a GameObject. The frame loop calls its life-cycle methods:
/// Awake once when its object is first active; OnEnable/OnDisable as it becomes (in)active and enabled;
/// Start before its first Update; Update, LateUpdate every frame; FixedUpdate and the trigger callbacks on
/// each physics step; OnDestroy when destroyed (if it was awoken). Exceptions escaping a callback are logged.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The game object this component is attached to.
    GameObject& GetGameObject() const { return *_gameObject; }
    /// The transform of its game object.
    Transform& GetTransform() const;
    /// The name of its game object.
    const std::string& GetName() const override;
    /// Renames its game object.
    void SetName(std::string name) override;
    /// The tag of its game object.
    const std::string& GetTag() const;
    /// True when its game object's tag equals `tag`.
    bool CompareTag(std::string_view tag) const;

    /// The enabled flag (true by default). Only enabled components of active objects update.
    bool IsEnabled() const { return _enabled; }
    /// Sets the enabled flag; calls OnEnable/OnDisable when that changes whether it is live.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// True once Awake has run.
    bool IsAwake() const { return _awake; }
    /// Id of the component's exact class (the class it was added as).
    ComponentTypeId TypeId() const { return _typeId; }

    /// First component of type T on the same game object, or null.
    template <typename T>
    T* GetComponent() const;
    /// First component of type T on the object or its descendants (depth first), or null.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// First component of type T on the object or its ancestors, or null.
    template <typename T>
    T* GetComponentInParent() const;

    /// Starts `routine` on this component: its first step runs inside this call. Fails (logs an error and
    /// returns an empty handle) when the object is inactive or destroyed or the routine is empty.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine started with `handle` (no-op when it has ended or belongs to another component).
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every run of `routine` on this component.
    void StopRoutine(const Routine& routine);
    /// Stops every routine running on this component.
    void StopAllRoutines();
    /// Number of routines running on this component.
    std::size_t RunningRoutineCount() const;

    /// Called once, when the object is first active (right after creation when it is active).
    virtual void Awake() {}
    /// Called each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Called each time the component stops being enabled on an active object.
    virtual void OnDisable() {}
    /// Called once, before the first Update, in the frame after it became enabled.
    virtual void Start() {}
    /// Called every frame (phase 3).
    virtual void Update() {}
    /// Called every frame after tweens (phase 6).
    virtual void LateUpdate() {}
    /// Called on each physics step, before the simulation.
    virtual void FixedUpdate() {}
    /// Called on a physics step when `other` starts touching one of this object's triggers (or vice versa).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    /// Called on every physics step while `other` keeps touching.
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    /// Called on a physics step when `other` stops touching.
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    /// Called when the component or its object is destroyed (only if it was awoken).
    virtual void OnDestroy() {}
    /// Called when the application is paused (true) or resumed (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    /// Called when the application gains (true) or loses (false) focus.
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class SceneManager;
    friend struct detail::RoutineRun;
    // Hot fields first (read by every frame-loop pass).
    bool _started = false;
    bool _live = false;  // OnEnable ran without a matching OnDisable
    bool _enabled = true;
    bool _awake = false;
    bool _startQueued = false;
    std::uint8_t _callbacks = 0;  // which per-frame callbacks the class overrides
    GameObject* _gameObject = nullptr;
    ComponentTypeId _typeId = 0;
    std::uint32_t _registryIndex = 0;
    std::uint32_t _typeListIndex = 0;
    std::uint32_t _updateIndex = 0;
    std::uint32_t _lateUpdateIndex = 0;
    std::uint32_t _fixedUpdateIndex = 0;
    std::vector<std::shared_ptr<detail::RoutineRun>> _routines;
};

namespace detail {

/// Bits of Component::_callbacks.
inline constexpr std::uint8_t CALLS_UPDATE = 1, CALLS_LATE_UPDATE = 2, CALLS_FIXED_UPDATE = 4;

/// Which of Update, LateUpdate and FixedUpdate T overrides, so the frame loop visits only those. A class
/// whose override cannot be seen (declared private) counts as overriding.
template <typename T>
constexpr std::uint8_t FrameCallbacksOf() {
    std::uint8_t mask = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= CALLS_UPDATE;
    } else {
        mask |= CALLS_UPDATE;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            mask |= CALLS_LATE_UPDATE;
    } else {
        mask |= CALLS_LATE_UPDATE;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            mask |= CALLS_FIXED_UPDATE;
    } else {
        mask |= CALLS_FIXED_UPDATE;
    }
    return mask;
}

}  // namespace detail

template <typename T>
void* ComponentTypes::Probe(Component* component) {
    return dynamic_cast<T*>(component);
}

}  // namespace eng

// The member templates above are defined with GameObject.
#include "engine/core/GameObject.h"
