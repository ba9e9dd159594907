#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

/// Queries over the physics worlds of every loaded scene, and the settings they share. A layer mask has
/// bit n set for layer n (0..31). Queries first bring colliders moved since the last step or query phase
/// up to their transforms (SyncTransforms forces it).
class Physics {
public:
    /// Every layer.
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    /// Longest ray cast (an unlimited ray stops here).
    static constexpr float MAX_RAY_LENGTH = 100000.0f;

    /// Gravity of every world (0, -9.81, 0) by default.
    static glm::vec3 GetGravity();
    /// Sets the gravity of every world.
    static void SetGravity(const glm::vec3& gravity);
    /// Whether queries with QueryTriggerInteraction::UseGlobal report triggers (true by default).
    static bool QueriesHitTriggers();
    /// Sets it.
    static void SetQueriesHitTriggers(bool hit);
    /// Makes two layers pass through each other (no contacts, no trigger reports) or collide again.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// True when the two layers pass through each other.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// True when colliders of the two layers meet (not ignored).
    static bool LayersCollide(int layerA, int layerB);
    /// Back to the defaults (gravity, triggers in queries, every layer colliding); every application starts
    /// with them.
    static void ResetSettings();

    /// Closest collider hit by the ray from `origin` along `direction` within `maxDistance`.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = ALL_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// True when the ray hits anything.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = ALL_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit of the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const glm::vec3& origin, const glm::vec3& direction,
        float maxDistance = std::numeric_limits<float>::infinity(), std::uint32_t layerMask = ALL_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Colliders touching or inside the sphere, each once.
    static std::vector<Collider*> OverlapSphere(
        const glm::vec3& center, float radius, std::uint32_t layerMask = ALL_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As OverlapSphere, into `results` (cleared first, its capacity reused); returns the count.
    static std::size_t OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                     std::uint32_t layerMask = ALL_LAYERS,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the box of half size `halfExtents` turned by `rotation`.
    static std::vector<Collider*> OverlapBox(
        const glm::vec3& center, const glm::vec3& halfExtents,
        const glm::quat& rotation = glm::quat(1, 0, 0, 0), std::uint32_t layerMask = ALL_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As OverlapBox, into `results`; returns the count.
    static std::size_t OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                  const glm::quat& rotation, std::vector<Collider*>& results,
                                  std::uint32_t layerMask = ALL_LAYERS,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the capsule whose cap spheres are centred on `point0` and `point1`.
    static std::vector<Collider*> OverlapCapsule(
        const glm::vec3& point0, const glm::vec3& point1, float radius, std::uint32_t layerMask = ALL_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As OverlapCapsule, into `results`; returns the count.
    static std::size_t OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                      std::vector<Collider*>& results, std::uint32_t layerMask = ALL_LAYERS,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Moves every collider to its transform now.
    static void SyncTransforms();
    /// Runs one physics step of `dt` seconds on every world, with its trigger callbacks (the frame loop does
    /// this in its physics phase; tests and tools may call it directly).
    static void Simulate(float dt);
};

}  // namespace eng
