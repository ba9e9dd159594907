/*
 * Answers ray and overlap queries across all physics worlds and edits the settings they share. A
 * query rejects or clamps its input, has PhysicsSystem bring colliders up to their transforms,
 * resolves the trigger option to a plain yes or no, then asks each world in turn and merges the
 * answers. The overlap variants differ only in the temporary Bullet shape and pose they hand to
 * OverlapAll. Settings live in PhysicsSystem, so layer and trigger changes are simply stored,
 * while gravity must also be pushed into the worlds.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

PhysicsSettings& S() {
    return PhysicsSystem::Settings();
}

// Keeps layers within the 32 rows and 32 bits of the collision table; a larger index would overrun
// the array and a shift by it would be undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// Each world holds its own copy of gravity, so this must follow every change to the stored value.
void ApplyGravity() {
    for (const auto& world : PhysicsSystem::Worlds()) world->SetGravity(ToBullet(S().Gravity));
}

// Collide says yes whatever the global setting, UseGlobal defers to it, and any other value says
// no.
bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && S().QueriesHitTriggers);
}

// The list is cleared once, before the loop, because all worlds add to the same one. Syncing comes
// before the first world is asked, so that moved colliders are found where they are now.
void OverlapAll(btCollisionShape& shape, const btTransform& pose, std::uint32_t layerMask,
                QueryTriggerInteraction triggers, std::vector<Collider*>& results) {
    results.clear();
    PhysicsSystem::SyncForQuery();
    const bool hitTriggers = HitsTriggers(triggers);
    for (const auto& world : PhysicsSystem::Worlds())
        world->Overlap(shape, pose, layerMask, hitTriggers, results);
}

btTransform Pose(const glm::vec3& p, const glm::quat& r) {
    return btTransform(btQuaternion(r.x, r.y, r.z, r.w), ToBullet(p));
}

}  // namespace

glm::vec3 Physics::GetGravity() {
    return S().Gravity;
}

void Physics::SetGravity(const glm::vec3& gravity) {
    S().Gravity = gravity;
    ApplyGravity();
}

bool Physics::QueriesHitTriggers() {
    return S().QueriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    S().QueriesHitTriggers = hit;
}

// Both rows are changed to keep the table symmetric: ignoring layers 3 and 5 clears bit 5 of row 3
// and bit 3 of row 5. A layer outside 0..31 makes the call do nothing.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto& rows = S().CollidingLayers;
    if (ignore) {
        rows[layerA] &= ~(1u << layerB);
        rows[layerB] &= ~(1u << layerA);
    } else {
        rows[layerA] |= 1u << layerB;
        rows[layerB] |= 1u << layerA;
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !LayersCollide(layerA, layerB);
}

// Reading one row is enough, since IgnoreLayerCollision writes both. Layers out of range count as
// colliding, so GetIgnoreLayerCollision returns false for them.
bool Physics::LayersCollide(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    return (S().CollidingLayers[layerA] >> layerB) & 1u;
}

void Physics::ResetSettings() {
    // Replaces the whole structure, which also restores every layer pair; only gravity then needs
    // passing on.
    S() = PhysicsSettings();
    ApplyGravity();
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Reset first, so a miss or a rejected ray leaves no data from an earlier cast.
    hit = RaycastHit();
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    // Written as a negated comparison so that a NaN distance is rejected too, along with zero and
    // negative ones. A direction shorter than about 1e-6 is refused because normalizing it would
    // divide by almost nothing.
    if (!(length > 0) || glm::dot(direction, direction) < 1e-12f) return false;
    PhysicsSystem::SyncForQuery();
    const btVector3 from = ToBullet(origin);
    // Normalizing makes the distance independent of the direction's size: (0,0,5) with a distance
    // of 10 ends 10 units away, not 50.
    const btVector3 to = ToBullet(origin + glm::normalize(direction) * length);
    const bool hitTriggers = HitsTriggers(triggers);
    bool any = false;
    for (const auto& world : PhysicsSystem::Worlds()) {
        RaycastHit candidate;
        // Each world reports into its own candidate, and only a strictly nearer one replaces the
        // best so far, so on a tie the earlier world wins.
        if (world->Raycast(from, to, length, layerMask, hitTriggers, candidate) &&
            (!any || candidate.Distance < hit.Distance)) {
            hit = candidate;
            any = true;
        }
    }
    return any;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    if (!(length > 0) || glm::dot(direction, direction) < 1e-12f) return hits;
    PhysicsSystem::SyncForQuery();
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + glm::normalize(direction) * length);
    const bool hitTriggers = HitsTriggers(triggers);
    for (const auto& world : PhysicsSystem::Worlds())
        world->RaycastAll(from, to, length, layerMask, hitTriggers, hits);
    // Hits arrive world by world, so the nearest-first order has to be made over the merged list.
    // The sort is not stable: hits at equal distance may come in either order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

std::size_t Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // A zero or negative radius becomes a tiny sphere, which makes the query act almost as a point
    // test.
    btSphereShape shape(std::max(radius, 1e-4f));
    OverlapAll(shape, Pose(center, glm::quat(1, 0, 0, 0)), layerMask, triggers, results);
    return results.size();
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    OverlapSphere(center, radius, results, layerMask, triggers);
    return results;
}

std::size_t Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                const glm::quat& rotation, std::vector<Collider*>& results,
                                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Negative half sizes are mirrored and flat ones thickened, so the box has volume on every
    // axis.
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
    btBoxShape shape(ToBullet(half));
    // The collision margin is part of the box's size, so it must stay below the thinnest half
    // size: half extents (1, 0.02, 1) give a margin of 0.01 instead of 0.04.
    shape.setMargin(std::min({0.04f, half.x * 0.5f, half.y * 0.5f, half.z * 0.5f}));
    OverlapAll(shape, Pose(center, rotation), layerMask, triggers, results);
    return results.size();
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    OverlapBox(center, halfExtents, rotation, results, layerMask, triggers);
    return results;
}

std::size_t Physics::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                    std::vector<Collider*>& results, std::uint32_t layerMask,
                                    QueryTriggerInteraction triggers) {
    const glm::vec3 axis = point1 - point0;
    const float length = glm::length(axis);
    // A Bullet capsule stands on its y axis: turn y onto the segment.
    glm::quat turn(1, 0, 0, 0);
    // When the points almost coincide there is no axis to divide out; the turn stays identity and
    // the capsule is in effect a sphere.
    if (length > 1e-6f) turn = glm::quat(glm::vec3(0, 1, 0), axis / length);
    // Bullet's height is the distance between the cap centres, without the caps: points 4 apart
    // with radius 1 give height 4 and a total length of 6.
    btCapsuleShape shape(std::max(radius, 1e-4f), length);
    OverlapAll(shape, Pose((point0 + point1) * 0.5f, turn), layerMask, triggers, results);
    return results.size();
}

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    OverlapCapsule(point0, point1, radius, results, layerMask, triggers);
    return results;
}

// Skips the once-per-phase check that queries use, so moves made after an earlier query in the
// same phase are seen by later ones.
void Physics::SyncTransforms() {
    PhysicsSystem::SyncTransforms();
}

// Does nothing when called from inside a step or a trigger callback.
void Physics::Simulate(float dt) {
    PhysicsSystem::Step(dt);
}

}  // namespace eng
