#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDefaultCollisionConfiguration;
struct btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btTransform;
class btVector3;

namespace eng {

class Collider;
class Scene;
class LayerFilterDispatcher;

/// The Bullet world of one loaded scene: its colliders, the fixed step, and the overlaps of its triggers
/// (diffed after every step into enter, stay and exit callbacks).
class PhysicsWorld {
public:
    explicit PhysicsWorld(const Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The scene this world simulates.
    const Scene* GetScene() const { return _scene; }
    /// Number of colliders in the world.
    std::size_t ColliderCount() const { return _colliders.size(); }

    /// Adds an enabled collider (its Bullet object must exist).
    void Add(Collider& collider);
    /// Takes a collider out. Overlaps it was part of end here: their exit callbacks run now (while both
    /// objects still live), so none is ever raised later for a dead object.
    void Remove(Collider& collider);
    /// Swaps the Bullet object of a collider that stays in the world (its overlaps are kept).
    void Reinsert(Collider& collider, std::unique_ptr<btCollisionObject> fresh);

    /// Updates the broadphase box of a collider that was just moved outside a step.
    void UpdateBounds(Collider& collider);
    /// Drops the cached contacts of a collider whose shape was replaced and updates its box.
    void ShapeChanged(Collider& collider);
    /// Moves every collider to its transform (dynamic bodies only when code moved them).
    void SyncTransforms();
    /// One fixed step: sync, simulate `dt` seconds, write dynamic bodies back to their transforms.
    void Simulate(float dt);
    /// Diffs the trigger overlaps found by the last step against the ones before and raises the callbacks:
    /// exits, then enters, then stays.
    void DispatchTriggerCallbacks();

    /// Closest ray hit within `maxDistance`; false when none.
    bool Raycast(const btVector3& from, const btVector3& to, float length, std::uint32_t layerMask,
                 bool hitTriggers, RaycastHit& hit) const;
    /// Every ray hit, appended to `hits`.
    void RaycastAll(const btVector3& from, const btVector3& to, float length, std::uint32_t layerMask,
                    bool hitTriggers, std::vector<RaycastHit>& hits) const;
    /// Appends every collider that overlaps `shape` at `pose` (each once).
    void Overlap(btCollisionShape& shape, const btTransform& pose, std::uint32_t layerMask, bool hitTriggers,
                 std::vector<Collider*>& results);
    /// First solid collider (not `self`, not a trigger, layer allowed) that `shape` meets when swept from
    /// `from` to `to`, ignoring surfaces it moves away from. Returns false when the path is clear.
    bool Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
               const Collider* self, std::uint32_t layerMask, float& fraction, btVector3& normal,
               btVector3* point = nullptr) const;
    /// Pushes `shape` at `position` out of the solid colliders it overlaps; returns the correction.
    btVector3 Depenetrate(btCollisionObject& probe, const Collider* self, std::uint32_t layerMask);

    /// Applies the global gravity to the Bullet world.
    void SetGravity(const btVector3& gravity);

private:
    struct TriggerPair {
        std::uint64_t Key;
        Collider* A;  // the collider with the lower instance id
        Collider* B;
        bool EnteredA;  // enter was raised to A's object (so its exit is owed)
        bool EnteredB;
        bool Entered() const { return EnteredA || EnteredB; }
    };
    struct Pending {
        Ref<Collider> A;
        Ref<Collider> B;
        bool ToA;
        bool ToB;
    };
    enum class TriggerCall { Enter, Stay, Exit };

    static std::uint64_t KeyOf(const Collider& a, const Collider& b);
    TriggerPair* FindOverlap(std::uint64_t key);
    void CollectOverlaps(std::vector<TriggerPair>& found) const;
    static void Raise(TriggerCall call, Collider& self, Collider& other);
    static void RaiseExits(const Pending& ended);

    const Scene* _scene;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<LayerFilterDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::vector<Collider*> _colliders;
    std::vector<TriggerPair> _overlaps;  // sorted by key
    std::vector<TriggerPair> _found;
    std::vector<TriggerPair> _next;
    std::vector<Pending> _exits;
    std::vector<std::uint64_t> _enterKeys, _stayKeys;
};

}  // namespace eng
