/*
 * Steps a Bullet world around a list of borrowed colliders and turns its contact manifolds into
 * enter, stay and exit callbacks. A Bullet object leads back to its Collider through its user
 * pointer, which is how filters, overlaps and query hits are resolved. Simulate pulls transforms
 * in, steps, then writes dynamic bodies back; DispatchTriggerCallbacks has to follow it, because
 * it reads the manifolds that step left. The sorted list _overlaps is the memory between steps.
 * Remove edits it too, even from inside a callback, so pairs are looked up again by key rather
 * than held by pointer.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LifecycleCall.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

namespace {

// The user pointer is cast without a type check, so an object in this world must carry a Collider
// or null there.
Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

bool LayerInMask(const Collider& collider, std::uint32_t mask) {
    const int layer = collider.GetGameObject().GetLayer();
    // The range test comes before the shift, since shifting by a negative count or by 32 and more
    // is undefined. With mask 6 (binary 110) layers 1 and 2 pass, while 0 and 40 do not.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// An object without a Collider is refused, so a query filtered through here cannot report a null
// collider.
bool Accepts(const btCollisionObject* object, std::uint32_t mask, bool hitTriggers) {
    const Collider* collider = ColliderOf(object);
    return collider && (hitTriggers || !collider->IsTrigger()) && LayerInMask(*collider, mask);
}

// Objects that may not receive trigger callbacks: dead, inactive, or on their way out.
bool Receives(const GameObject& object) {
    if (!object.IsAlive() || !object.ActiveInHierarchy()) return false;
    if (PhysicsSystem::IsUnloading(object.GetScene())) return false;
    // The walk starts at the object itself and climbs to the root, so a destroy request on an
    // ancestor silences it too, even while it still counts as alive and active.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (o->IsDestroyRequested()) return false;
    return true;
}

}  // namespace

/// Narrow phase filter: the layer matrix for every pair, and trigger pairs always examined (a static
/// trigger around a sleeping body must still see it).
class LayerFilterDispatcher : public btCollisionDispatcher {
public:
    explicit LayerFilterDispatcher(btCollisionConfiguration* configuration)
        : btCollisionDispatcher(configuration) {
        // Bullet runs the near callback for a broadphase pair before any contact work. It takes a
        // plain function pointer, hence the static method.
        setNearCallback(&LayerFilterDispatcher::NearCallback);
    }
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override {
        const Collider* a = ColliderOf(body0);
        const Collider* b = ColliderOf(body1);
        if (a && b) {
            if (!Physics::LayersCollide(a->GetGameObject().GetLayer(), b->GetGameObject().GetLayer()))
                return false;
            // Bullet's own test below turns down pairs in which neither object is active, so
            // trigger pairs return before reaching it. The layer matrix was checked first and
            // still applies to them.
            if (a->IsTrigger() || b->IsTrigger()) return true;
        }
        return btCollisionDispatcher::needsCollision(body0, body1);
    }

private:
    // Two colliders that did not move since the last step still touch as they did: a pair examined before
    // keeps its contacts as they are. A pair never examined (it was filtered out by layers until now, or
    // its shapes were just replaced) is examined once, moved or not.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
        // Bullet stores an algorithm in the pair once needsCollision has let it through, and
        // ShapeChanged clears it again, so null means there are no contacts to keep.
        if (pair.m_algorithm) {
            const Collider* a =
                ColliderOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
            const Collider* b =
                ColliderOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
            // Simulate clears _moved after the step, so the flag covers movement since the
            // previous one. A dynamic body rules the shortcut out, because the step itself can
            // move it.
            if (a && b && !a->IsDynamic() && !b->IsDynamic() && !a->_moved && !b->_moved) return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
};

// The Bullet world keeps raw pointers to the other four parts, so they are built first. The
// members are declared in this order and destroyed in reverse, which lets the world go before what
// it points to.
PhysicsWorld::PhysicsWorld(const Scene* scene)
    : _scene(scene),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<LayerFilterDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {
    // Moved colliders update their own boxes; sleeping bodies and still colliders cost nothing.
    _world->setForceUpdateAllAabbs(false);
    // Bullet keeps its own copy, so a later change of the global gravity reaches this world only
    // through SetGravity.
    const glm::vec3 g = Physics::GetGravity();
    _world->setGravity(btVector3(g.x, g.y, g.z));
}

// The colliders own their Bullet objects, so they are only detached here, and a null _world marks
// them as being in no world. Unlike Remove, this raises no exit callbacks.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : _colliders) {
        if (c->_object) _world->removeCollisionObject(c->_object.get());
        c->_world = nullptr;
    }
}

// Bullet skips bodies flagged BT_DISABLE_WORLD_GRAVITY, which is how a Rigidbody without gravity
// keeps its zero.
void PhysicsWorld::SetGravity(const btVector3& gravity) {
    _world->setGravity(gravity);
}

namespace {

// Broadphase groups: solid colliders that do not move by themselves never pair with each other.
constexpr int GROUP_STILL = btBroadphaseProxy::StaticFilter;
constexpr int GROUP_DYNAMIC = btBroadphaseProxy::DefaultFilter;
constexpr int GROUP_TRIGGER = btBroadphaseProxy::SensorTrigger;

void AddToBullet(btDiscreteDynamicsWorld& world, Collider& collider, btCollisionObject& object,
                 bool dynamic) {
    // Being a trigger outweighs being dynamic: a dynamic trigger goes into the trigger group and
    // so still pairs with still colliders.
    int group = collider.IsTrigger() ? GROUP_TRIGGER : (dynamic ? GROUP_DYNAMIC : GROUP_STILL);
    // Bullet pairs two objects only when each one's group is in the other's mask. A still collider
    // accepts every group but its own, so still against still fails, while still against dynamic
    // or trigger passes both ways.
    int mask =
        group == GROUP_STILL ? (btBroadphaseProxy::AllFilter ^ GROUP_STILL) : btBroadphaseProxy::AllFilter;
    // A rigid body must go in through addRigidBody, or Bullet would not apply gravity to it or
    // move it. The upcast gives null for a plain collision object.
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        world.addRigidBody(body, group, mask);
    } else {
        world.addCollisionObject(&object, group, mask);
    }
}

}  // namespace

// The stored index lets Remove find the slot without a search. ApplyFlags comes after the
// insertion, here and in Reinsert, because adding a body to Bullet can itself alter its state.
void PhysicsWorld::Add(Collider& collider) {
    collider._world = this;
    collider._worldIndex = _colliders.size();
    _colliders.push_back(&collider);
    AddToBullet(*_world, collider, *collider._object, collider.IsDynamic());
    collider.ApplyFlags();
}

void PhysicsWorld::Reinsert(Collider& collider, std::unique_ptr<btCollisionObject> fresh) {
    // The old object must leave Bullet before the assignment below destroys it, or the world would
    // hold a dangling pointer. Entries in _overlaps name the Collider and not its Bullet object,
    // so they survive the swap.
    if (collider._object) _world->removeCollisionObject(collider._object.get());
    collider._object = std::move(fresh);
    AddToBullet(*_world, collider, *collider._object, collider.IsDynamic());
    collider.ApplyFlags();
}

void PhysicsWorld::Remove(Collider& collider) {
    // A collider of another world, or of none, is ignored, so a second Remove does nothing.
    if (collider._world != this) return;
    if (collider._object) _world->removeCollisionObject(collider._object.get());
    // The last collider fills the gap, which avoids shifting the rest. With four colliders,
    // removing index 1 moves the one at 3 into slot 1 and rewrites its index. The order of
    // _colliders is therefore not stable.
    const std::size_t index = collider._worldIndex;
    _colliders[index] = _colliders.back();
    _colliders[index]->_worldIndex = index;
    _colliders.pop_back();
    collider._world = nullptr;

    // Exits are collected here and raised only after the pairs are erased, since a callback may
    // call Remove again and change _overlaps in the middle of the scan.
    std::vector<Pending> ended;
    auto it = std::remove_if(_overlaps.begin(), _overlaps.end(), [&](const TriggerPair& o) {
        if (o.A != &collider && o.B != &collider) return false;
        // A pair whose enter was never raised owes no exit and goes silently.
        if (o.Entered()) ended.push_back({o.A, o.B, o.EnteredA, o.EnteredB});
        return true;
    });
    // remove_if keeps the order of what stays, so the list remains sorted for FindOverlap.
    _overlaps.erase(it, _overlaps.end());
    for (const Pending& p : ended) RaiseExits(p);
}

// Bullet refreshes only the boxes of active objects by itself here, so a still collider moved by
// code would be found at its old place without this call.
void PhysicsWorld::UpdateBounds(Collider& collider) {
    _world->updateSingleAabb(collider._object.get());
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    btCollisionObject* object = collider._object.get();
    // Cleaning frees the algorithm and contacts of each pair but keeps the pair, so NearCallback
    // finds m_algorithm null and examines it again even if neither collider moved.
    if (btBroadphaseProxy* proxy = object->getBroadphaseHandle())
        _world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, _dispatcher.get());
    _world->updateSingleAabb(object);
}

void PhysicsWorld::SyncTransforms() {
    // Relocation waits until the loop is over, because taking a collider out reorders _colliders
    // while it is being walked.
    std::vector<Collider*> moved;
    for (Collider* c : _colliders) {
        if (&PhysicsSystem::HomeOf(c->GetGameObject()) != _scene) {
            moved.push_back(c);
            continue;
        }
        if (c->SyncFromTransform()) _world->updateSingleAabb(c->_object.get());
    }
    for (Collider* c : moved) PhysicsSystem::Relocate(*c);
}

void PhysicsWorld::Simulate(float dt) {
    SyncTransforms();
    // One internal step of exactly dt: the frame loop already cut time into fixed steps.
    _world->stepSimulation(dt, 0);
    // The write-back is for dynamic bodies alone; the others take their place from the transform.
    // _moved is cleared only now because NearCallback reads it during the step.
    for (Collider* c : _colliders) {
        if (c->IsDynamic()) c->SyncToTransform();
        c->_moved = false;
    }
}

// The lower id fills the high half, so the order of the arguments does not matter: ids 7 and 3
// give 3 * 2^32 + 7 = 12884901895 either way. Keys are unique as long as ids fit in 32 bits.
std::uint64_t PhysicsWorld::KeyOf(const Collider& a, const Collider& b) {
    auto lo = static_cast<std::uint32_t>(std::min(a.GetInstanceId(), b.GetInstanceId()));
    auto hi = static_cast<std::uint32_t>(std::max(a.GetInstanceId(), b.GetInstanceId()));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

// Binary search, so _overlaps must be sorted by key. The pointer holds only until the list
// changes, which a callback can cause; null means the pair has ended.
PhysicsWorld::TriggerPair* PhysicsWorld::FindOverlap(std::uint64_t key) {
    auto it = std::lower_bound(_overlaps.begin(), _overlaps.end(), key,
                               [](const TriggerPair& o, std::uint64_t k) { return o.Key < k; });
    return it != _overlaps.end() && it->Key == key ? &*it : nullptr;
}

void PhysicsWorld::CollectOverlaps(std::vector<TriggerPair>& found) const {
    const int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        Collider* a = ColliderOf(manifold->getBody0());
        Collider* b = ColliderOf(manifold->getBody1());
        if (!a || !b || a == b || (!a->IsTrigger() && !b->IsTrigger())) continue;
        bool touching = false;
        // Bullet also keeps contact points for shapes that are merely close. One point at distance
        // 0 or below is enough: -0.01 touches, 0.01 does not.
        for (int p = 0; p < manifold->getNumContacts() && !touching; ++p)
            touching = manifold->getContactPoint(p).getDistance() <= 0;
        if (!touching) continue;
        // Layers are checked again because NearCallback can keep the old contacts of a still pair
        // without asking the matrix.
        if (!Physics::LayersCollide(a->GetGameObject().GetLayer(), b->GetGameObject().GetLayer())) continue;
        if (a->GetInstanceId() > b->GetInstanceId()) std::swap(a, b);
        found.push_back({KeyOf(*a, *b), a, b, false, false});
    }
}

void PhysicsWorld::DispatchTriggerCallbacks() {
    _found.clear();
    CollectOverlaps(_found);
    std::sort(_found.begin(), _found.end(),
              [](const TriggerPair& x, const TriggerPair& y) { return x.Key < y.Key; });
    // One pair can own several manifolds, for example with compound shapes. After the sort their
    // equal keys are neighbours and collapse into one entry.
    _found.erase(std::unique(_found.begin(), _found.end(),
                             [](const TriggerPair& x, const TriggerPair& y) { return x.Key == y.Key; }),
                 _found.end());

    _next.clear();
    _exits.clear();
    _enterKeys.clear();
    _stayKeys.clear();
    // Both lists are sorted, so one merge pass sorts out the changes. With old keys 5, 8 and found
    // keys 8, 9, key 5 goes to the exits, 8 to the stays and 9 to the enters, and _next ends up as
    // 8, 9, still sorted.
    std::size_t i = 0, j = 0;
    while (i < _overlaps.size() || j < _found.size()) {
        if (j == _found.size() || (i < _overlaps.size() && _overlaps[i].Key < _found[j].Key)) {
            const TriggerPair& o = _overlaps[i];
            if (o.Entered()) _exits.push_back({o.A, o.B, o.EnteredA, o.EnteredB});
            ++i;
        } else if (i == _overlaps.size() || _found[j].Key < _overlaps[i].Key) {
            _next.push_back(_found[j]);
            _enterKeys.push_back(_found[j].Key);
            ++j;
        } else {
            // The old record is kept instead of the found one because it carries the Entered
            // flags. A pair that is still waiting for its enter goes to the enters, not the stays.
            _next.push_back(_overlaps[i]);
            (_overlaps[i].Entered() ? _stayKeys : _enterKeys).push_back(_overlaps[i].Key);
            ++i;
            ++j;
        }
    }
    // The new list is in place before the first callback, so a Remove made from one edits the
    // current pairs.
    _overlaps.swap(_next);

    // Exits first: those pairs are already gone, so a callback that disables a collider cannot end them
    // twice.
    for (const Pending& p : _exits) RaiseExits(p);
    // Enters, then stays, by key: a callback may remove colliders (and their overlaps) at any time.
    for (std::uint64_t key : _enterKeys) {
        TriggerPair* o = FindOverlap(key);
        if (!o || o->Entered()) continue;
        // The flag is set before the call: if this callback removes a collider, Remove sees that A
        // is owed an exit, and that B, not told yet, is not.
        o->EnteredA = true;
        Collider* a = o->A;
        Collider* b = o->B;
        Raise(TriggerCall::Enter, *a, *b);
        // The callback may have erased the pair or shifted the list, so the old pointer is dropped
        // and the key looked up again.
        if ((o = FindOverlap(key)) == nullptr) continue;
        o->EnteredB = true;
        Raise(TriggerCall::Enter, *b, *a);
    }
    for (std::uint64_t key : _stayKeys) {
        TriggerPair* o = FindOverlap(key);
        if (!o) continue;
        Collider* a = o->A;
        Collider* b = o->B;
        Raise(TriggerCall::Stay, *a, *b);
        // B hears the stay only if A's callback left the pair in place.
        if (FindOverlap(key)) Raise(TriggerCall::Stay, *b, *a);
    }
}

void PhysicsWorld::RaiseExits(const Pending& ended) {
    // If either collider can no longer be resolved, neither side hears the exit.
    Collider* a = ended.A.Get();
    Collider* b = ended.B.Get();
    if (!a || !b) return;
    if (ended.ToA) Raise(TriggerCall::Exit, *a, *b);
    // The first exit may have destroyed one of the two, so both are tested again before the
    // second.
    if (ended.ToB && a->IsAlive() && b->IsAlive()) Raise(TriggerCall::Exit, *b, *a);
}

void PhysicsWorld::Raise(TriggerCall call, Collider& self, Collider& other) {
    GameObject& object = self.GetGameObject();
    if (!Receives(object) || !other.IsAlive()) return;
    // Indexed by TriggerCall, so the names must keep the order of that enum.
    static constexpr const char* NAMES[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    const char* name = NAMES[static_cast<int>(call)];
    // The size is read anew on each pass and the component fetched by index, since a callback may
    // add components and invalidate iterators.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* c = object.Components()[i].get();
        if (!c->IsAlive() || !c->IsEnabled() || c->IsDestroyRequested()) continue;
        LifecycleCall(*c, name, [c, call, &other] {
            switch (call) {
                case TriggerCall::Enter:
                    c->OnTriggerEnter(other);
                    break;
                case TriggerCall::Stay:
                    c->OnTriggerStay(other);
                    break;
                case TriggerCall::Exit:
                    c->OnTriggerExit(other);
                    break;
            }
        });
        // A callback can deactivate the receiver or destroy the other collider; the remaining
        // components then hear nothing.
        if (!object.ActiveInHierarchy() || !other.IsAlive()) return;
    }
}

// ---- queries ----

namespace {

struct FilteredClosestRay : btCollisionWorld::ClosestRayResultCallback {
    FilteredClosestRay(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), Mask(mask), Triggers(triggers) {}
    // Replaces Bullet's group and mask test, so queries depend on layers and the trigger choice,
    // not on the broadphase groups given in AddToBullet.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), Mask, Triggers);
    }
    std::uint32_t Mask;
    bool Triggers;
};

struct FilteredAllRays : btCollisionWorld::AllHitsRayResultCallback {
    FilteredAllRays(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : AllHitsRayResultCallback(from, to), Mask(mask), Triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), Mask, Triggers);
    }
    std::uint32_t Mask;
    bool Triggers;
};

glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* probe, std::uint32_t mask, bool triggers,
                     std::vector<Collider*>& results)
        : Probe(probe), Mask(mask), Triggers(triggers), Results(results), First(results.size()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), Mask, Triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a near miss, not an overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the probe as either object, so the hit is whichever one is not the
        // probe.
        const btCollisionObject* hit =
            a->getCollisionObject() == Probe ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = ColliderOf(hit);
        // A collider can touch at several points, so it is looked up before being added. The
        // search starts at First: if the caller passed 3 entries, only those from index 3 on are
        // compared.
        if (collider && std::find(Results.begin() + static_cast<std::ptrdiff_t>(First), Results.end(),
                                  collider) == Results.end())
            Results.push_back(collider);
        return 0;
    }
    const btCollisionObject* Probe;
    std::uint32_t Mask;
    bool Triggers;
    std::vector<Collider*>& Results;
    std::size_t First;
};

struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    // The two points must differ, since a move of zero length has no direction to normalise.
    SolidSweep(const btVector3& from, const btVector3& to, const btCollisionObject* self, std::uint32_t mask)
        : ClosestConvexResultCallback(from, to),
          Self(self),
          Mask(mask),
          Direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != Self && Accepts(object, Mask, false);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The test below needs a world normal. Moving along (1, 0, 0) over a floor with normal (0,
        // 1, 0) gives a dot product of 0 and is skipped, while falling onto it gives -1 and
        // counts. A skipped hit returns the current fraction, so the search goes on unshortened.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the shape already touches and moves away from (or along) does not stop it.
        if (normal.dot(Direction) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const btCollisionObject* Self;
    std::uint32_t Mask;
    btVector3 Direction;
};

struct PenetrationCollector : btCollisionWorld::ContactResultCallback {
    PenetrationCollector(const btCollisionObject* probe, const btCollisionObject* self, std::uint32_t mask)
        : Probe(probe), Self(self), Mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != Self && Accepts(object, Mask, false);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar depth = cp.getDistance();
        // Only real penetration counts, so shapes that just touch give no push.
        if (depth >= 0) return 0;
        // The normal is on the second object, pointing at the first.
        const btVector3 push =
            cp.m_normalWorldOnB * -depth * (a->getCollisionObject() == Probe ? 1.0f : -1.0f);
        // Keeps the largest push per axis and direction instead of a sum, so two contacts 0.1 deep
        // in one floor lift by 0.1, not 0.2.
        for (int axis = 0; axis < 3; ++axis) {
            if (push[axis] > Max[axis]) Max[axis] = push[axis];
            if (push[axis] < Min[axis]) Min[axis] = push[axis];
        }
        return 0;
    }
    const btCollisionObject* Probe;
    const btCollisionObject* Self;
    std::uint32_t Mask;
    btVector3 Max{0, 0, 0};
    btVector3 Min{0, 0, 0};
};

}  // namespace

bool PhysicsWorld::Raycast(const btVector3& from, const btVector3& to, float length, std::uint32_t layerMask,
                           bool hitTriggers, RaycastHit& hit) const {
    FilteredClosestRay callback(from, to, layerMask, hitTriggers);
    _world->rayTest(from, to, callback);
    // On a miss `hit` is left as the caller passed it.
    if (!callback.hasHit()) return false;
    hit.HitCollider = ColliderOf(callback.m_collisionObject);
    hit.Point = ToGlm(callback.m_hitPointWorld);
    hit.Normal = ToGlm(callback.m_hitNormalWorld.normalized());
    // The fraction runs from 0 at `from` to 1 at `to`, so `length` must be the distance between
    // them: 0.25 of a 20 unit ray is 5.
    hit.Distance = callback.m_closestHitFraction * length;
    return true;
}

void PhysicsWorld::RaycastAll(const btVector3& from, const btVector3& to, float length,
                              std::uint32_t layerMask, bool hitTriggers,
                              std::vector<RaycastHit>& hits) const {
    FilteredAllRays callback(from, to, layerMask, hitTriggers);
    _world->rayTest(from, to, callback);
    // Hits are appended in the order Bullet reported them, not by distance.
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        RaycastHit hit;
        hit.HitCollider = ColliderOf(callback.m_collisionObjects[i]);
        hit.Point = ToGlm(callback.m_hitPointWorld[i]);
        hit.Normal = ToGlm(callback.m_hitNormalWorld[i].normalized());
        hit.Distance = callback.m_hitFractions[i] * length;
        hits.push_back(hit);
    }
}

void PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& pose, std::uint32_t layerMask,
                           bool hitTriggers, std::vector<Collider*>& results) {
    // The probe lives only for this call and is never added to the world, so it needs no Collider
    // and no removal.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector callback(&probe, layerMask, hitTriggers, results);
    _world->contactTest(&probe, callback);
}

bool PhysicsWorld::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                         const Collider* self, std::uint32_t layerMask, float& fraction, btVector3& normal,
                         btVector3* point) const {
    // With no `self`, or one without a Bullet object, this is null and nothing is excluded.
    const btCollisionObject* selfObject = self && self->_object ? self->_object.get() : nullptr;
    SolidSweep callback(from.getOrigin(), to.getOrigin(), selfObject, layerMask);
    _world->convexSweepTest(&shape, from, to, callback);
    // When the path is clear the outputs stay unwritten, so callers must check the result first.
    if (!callback.hasHit()) return false;
    fraction = callback.m_closestHitFraction;
    normal = callback.m_hitNormalWorld.normalized();
    if (point) *point = callback.m_hitPointWorld;
    return true;
}

btVector3 PhysicsWorld::Depenetrate(btCollisionObject& probe, const Collider* self, std::uint32_t layerMask) {
    const btCollisionObject* selfObject = self && self->_object ? self->_object.get() : nullptr;
    PenetrationCollector callback(&probe, selfObject, layerMask);
    _world->contactTest(&probe, callback);
    // Opposite pushes partly cancel: 0.3 to the right and 0.1 to the left give 0.2 to the right.
    // Without penetration the sum is zero. The probe is not moved; applying the correction is up
    // to the caller.
    return callback.Max + callback.Min;
}

}  // namespace eng
