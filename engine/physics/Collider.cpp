/*
 * Turns a component's transform, shape and surface settings into a Bullet collision object and
 * keeps the two in step. Enabling claims a free Rigidbody on the same object, builds shape and
 * object, then joins the world of its scene; disabling undoes this in reverse. Setters either mark
 * the shape dirty for the next sync or change the live object at once. SyncFromTransform carries
 * poses into Bullet, and SyncToTransform carries a simulated body's pose back. The synced and
 * written poses remembered between calls tell a real move from an echo of the last sync.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

// Bullet's quaternion constructor takes w last, while glm's takes it first, so the components are
// passed by name.
btTransform ToBullet(const glm::vec3& p, const glm::quat& r) {
    return btTransform(btQuaternion(r.x, r.y, r.z, r.w), btVector3(p.x, p.y, p.z));
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (_world) _world->Remove(*this);
}

// The Bullet object is remade, not just reflagged; before the first enable there is none, and
// OnEnable picks the value up.
void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    if (_object) Rebuild();
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkShapeDirty();
}

void Collider::SetFriction(float friction) {
    _friction = friction;
    if (_object) ApplyFlags();
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    if (_object) ApplyFlags();
}

// With rotation followed, the centre passes through the whole transform. Otherwise it is only
// scaled and added: position (3,0,0), centre (0,1,0) and scale 2 give (3,2,0) however the object
// is turned.
void Collider::ReadPose(glm::vec3& position, glm::quat& rotation, glm::vec3& scale) const {
    const Transform& t = GetTransform();
    scale = t.GetLossyScale();
    if (FollowsRotation()) {
        rotation = t.GetRotation();
        position = t.TransformPoint(_center);
    } else {
        rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        position = t.GetPosition() + _center * scale;
    }
}

Bounds Collider::GetBounds() const {
    glm::vec3 p, s;
    glm::quat r;
    ReadPose(p, r, s);
    std::unique_ptr<btCollisionShape> fresh;
    const btCollisionShape* shape = _shape.get();
    // A stale shape is replaced by a temporary one for this call, so the shape that the Bullet
    // object points at stays untouched in a const method.
    if (!shape || _shapeDirty || s != _syncedScale) {
        fresh = const_cast<Collider*>(this)->BuildShape(glm::abs(s));
        shape = fresh.get();
    }
    btVector3 min, max;
    shape->getAabb(ToBullet(p, r), min, max);
    return Bounds::FromMinMax({min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()});
}

void Collider::OnEnable() {
    if (!_body) {
        Rigidbody* body = GetComponent<Rigidbody>();
        // A Rigidbody drives one collider: the first to enable claims it, and later ones on the
        // object stay plain. The claim must precede Rebuild, which reads _body to choose the kind
        // of object.
        if (body && body->IsActiveAndEnabled() && !body->_collider) {
            body->_collider = this;
            _body = body;
        }
    }
    Rebuild();
    PhysicsSystem::WorldOf(PhysicsSystem::HomeOf(GetGameObject())).Add(*this);
    PhysicsSystem::EnsureFrameHook();
}

// The world lets go of the object before it is destroyed, and the Rigidbody is freed for another
// collider to claim. The shape is kept, so enabling again at the same scale reuses it.
void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
    if (_body) {
        _body->_collider = nullptr;
        _body = nullptr;
    }
    _object.reset();
}

void Collider::RebuildShape(const glm::vec3& scale) {
    std::unique_ptr<btCollisionShape> shape = BuildShape(glm::abs(scale));
    if (_object) {
        // The object gets the new shape before the assignment to _shape below frees the old one,
        // so it is not left pointing at freed memory.
        _object->setCollisionShape(shape.get());
        if (btRigidBody* body = btRigidBody::upcast(_object.get()); body && _dynamic) {
            // Inertia depends on the shape as well as the mass, so a dynamic body needs it
            // recomputed after a resize.
            btVector3 inertia(0, 0, 0);
            shape->calculateLocalInertia(_body->GetMass(), inertia);
            body->setMassProps(_body->GetMass(), inertia);
            body->updateInertiaTensor();
        }
        if (_world) _world->ShapeChanged(*this);
    }
    _shape = std::move(shape);
    _syncedScale = scale;
    _shapeDirty = false;
    _moved = true;
}

void Collider::Rebuild() {
    glm::vec3 p, s;
    glm::quat r;
    ReadPose(p, r, s);
    if (!_shape || _shapeDirty || s != _syncedScale) {
        // No object yet to hand the new shape to: the one made below takes it.
        auto keep = std::move(_object);
        // With _object empty, RebuildShape skips its inertia and world updates, which the
        // replacement object makes needless.
        RebuildShape(s);
        _object = std::move(keep);
        if (_object) _object->setCollisionShape(_shape.get());
    }
    const btTransform pose = ToBullet(p, r);
    std::unique_ptr<btCollisionObject> object;
    _dynamic = false;
    if (_body) {
        _dynamic = !_body->IsKinematic() && CanBeDynamic();
        // Bullet takes zero mass to mean a body that forces do not move, which is what a kinematic
        // one needs.
        const float mass = _dynamic ? _body->GetMass() : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (_dynamic) _shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, _shape.get(), inertia);
        info.m_startWorldTransform = pose;
        auto body = std::make_unique<btRigidBody>(info);
        if (!_dynamic)
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        _body->Configure(*body);
        object = std::move(body);
    } else {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(_shape.get());
        object->setWorldTransform(pose);
    }
    object->setUserPointer(this);
    _moved = true;
    _syncedPosition = p;
    _syncedRotation = r;
    // Recording the current transform keeps the next SyncFromTransform from taking this placement
    // for a move made by code.
    _writtenPosition = GetTransform().GetPosition();
    _writtenRotation = GetTransform().GetRotation();
    if (_world) {
        _world->Reinsert(*this, std::move(object));
    } else {
        _object = std::move(object);
        ApplyFlags();
    }
}

// Needs an existing _object. A trigger keeps its contact detection but loses the push that
// contacts would give.
void Collider::ApplyFlags() {
    int flags = _object->getCollisionFlags();
    if (_isTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _object->setCollisionFlags(flags);
    // Only dynamic bodies may sleep: everything else moves with its transform at any time.
    if (!_dynamic) _object->forceActivationState(DISABLE_DEACTIVATION);
    _object->setFriction(_friction);
    _object->setRestitution(_bounciness);
}

bool Collider::SyncFromTransform() {
    glm::vec3 p, s;
    glm::quat r;
    ReadPose(p, r, s);
    bool changed = false;
    if (_shapeDirty || s != _syncedScale) {
        RebuildShape(s);
        changed = true;
    }
    if (_dynamic) {
        const Transform& t = GetTransform();
        const glm::vec3 position = t.GetPosition();
        const glm::quat rotation = t.GetRotation();
        // The test uses the transform's own pose, not the shape's, since SyncToTransform changes
        // the transform after each move of an awake body and records what it wrote.
        if (!changed && position == _writtenPosition && rotation == _writtenRotation) return false;
        // Code (or a tween) moved the body: it jumps there and keeps its velocity.
        auto* body = btRigidBody::upcast(_object.get());
        body->setWorldTransform(ToBullet(p, r));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        // A sleeping body must be woken, or it would hang at its new place and SyncToTransform
        // would skip it.
        body->activate(true);
        _writtenPosition = position;
        _writtenRotation = rotation;
        _syncedPosition = p;
        _syncedRotation = r;
        _moved = true;
        return true;
    }
    if (!changed && p == _syncedPosition && r == _syncedRotation) return false;
    // A kinematic body keeps its previous pose as the interpolation one: Bullet derives from the two the
    // velocity with which it pushes dynamic bodies.
    _object->setWorldTransform(ToBullet(p, r));
    _syncedPosition = p;
    _syncedRotation = r;
    _moved = true;
    return true;
}

void Collider::SyncToTransform() {
    auto* body = btRigidBody::upcast(_object.get());
    if (!body || !body->isActive()) return;
    const btTransform& pose = body->getWorldTransform();
    const btQuaternion q = pose.getRotation();
    const glm::quat rotation(q.w(), q.x(), q.y(), q.z());
    const btVector3& o = pose.getOrigin();
    // Undoes the offset added by ReadPose: a Bullet origin of (3,5,0) with centre (0,1,0), scale 2
    // and no rotation puts the transform at (3,3,0).
    const glm::vec3 position = glm::vec3(o.x(), o.y(), o.z()) - rotation * (_center * _syncedScale);
    Transform& t = GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    // Read back instead of copied, because SyncFromTransform compares exactly and a getter may
    // return a slightly rounded value.
    _writtenPosition = t.GetPosition();
    _writtenRotation = t.GetRotation();
    _syncedPosition = {o.x(), o.y(), o.z()};
    _syncedRotation = rotation;
}

}  // namespace eng
