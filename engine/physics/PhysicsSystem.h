#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsSettings.h"

namespace eng {

class Collider;
class GameObject;
class PhysicsWorld;
class Scene;

/// The physics of the running application (one of its engine systems, made on first use and gone after
/// its scenes): one PhysicsWorld per scene that has colliders, and the shared settings. It joins the frame
/// in the physics phase (phase 2), once per fixed step after FixedUpdate: every world steps at the
/// PhysicsStep place, then every world raises its trigger callbacks at the PhysicsCallbacks place.
class PhysicsSystem {
public:
    /// The settings of the running application's worlds.
    static PhysicsSettings& Settings();
    /// The world of `scene`, made on first use.
    static PhysicsWorld& WorldOf(const Scene& scene);
    /// The scene whose world holds `object`'s colliders: its own when that is loaded, else (objects kept
    /// across loads) the active scene, so they meet what the loaded scene holds.
    static const Scene& HomeOf(const GameObject& object);
    /// True while `scene` is being unloaded (no longer listed as loaded, and not the scene of objects kept
    /// across loads): its objects hear no more callbacks.
    static bool IsUnloading(const Scene& scene);
    /// The worlds (some may be empty until the next step drops them).
    static const std::vector<std::unique_ptr<PhysicsWorld>>& Worlds();
    /// One step of every world, then the trigger callbacks of each.
    static void Step(float dt);
    /// One step of every world (no callbacks).
    static void Simulate(float dt);
    /// The trigger callbacks of every world's last step.
    static void DispatchCallbacks();
    /// Moves every collider of every world to its transform.
    static void SyncTransforms();
    /// Syncs before a query, once per frame phase (colliders moved within a phase are seen from the next).
    static void SyncForQuery();
    /// Hooks the step and the callbacks into the running application's physics phase, once.
    static void EnsureFrameHook();
    /// Moves a collider whose object changed scene into that scene's world.
    static void Relocate(Collider& collider);
};

}  // namespace eng
