#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Collider;
class GameObject;
class PhysicsWorld;
class Scene;

/// Owns one PhysicsWorld per scene that has colliders and joins the frame loop: in the physics phase
/// (phase 2), after each fixed step's FixedUpdate, every world steps once and then raises its trigger
/// callbacks. Colliders register here as they are enabled; the first one while an application runs hooks
/// the system into that application's frame.
class PhysicsSystem {
public:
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
    /// Moves every collider of every world to its transform.
    static void SyncTransforms();
    /// Syncs before a query, once per frame phase (colliders moved within a phase are seen from the next).
    static void SyncForQuery();
    /// Hooks the step into the running application's physics phase, once per application; a new
    /// application also brings the physics settings back to their defaults.
    static void EnsureFrameHook();
    /// Moves a collider whose object changed scene into that scene's world.
    static void Relocate(Collider& collider);
};

}  // namespace eng
