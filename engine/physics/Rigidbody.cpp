/*
 * Attaches to one free collider of the same object and passes settings, velocities and forces on
 * to the Bullet body that collider owns. The link runs both ways and is set or cleared before the
 * collider rebuilds. Settings are stored here and so outlast a rebuild, while velocities and
 * forces act on the live body alone and are dropped when there is no dynamic one.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace eng {

namespace {

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Bullet scales velocity by (1 - d)^dt per step; this d gives exp(-drag * dt).
btScalar DampingOf(float drag) {
    // Negative drag counts as 0. For drag 1, d is about 0.632, and a step of 0.02 s keeps
    // 0.368^0.02, about 0.98, of the velocity.
    return static_cast<btScalar>(1.0 - std::exp(-static_cast<double>(std::max(0.0f, drag))));
}

}  // namespace

void Rigidbody::OnEnable() {
    if (_collider) return;
    for (Collider* c : GetGameObject().GetComponents<Collider>()) {
        // A collider already bound to another body is passed over, and the first free one wins. If
        // none fits, this stays unbound and its body calls do nothing.
        if (c->IsActiveAndEnabled() && !c->_body) {
            _collider = c;
            c->_body = this;
            c->Rebuild();
            return;
        }
    }
}

void Rigidbody::OnDisable() {
    if (!_collider) return;
    // Both links are cleared before the rebuild, so the collider is rebuilt as one without a body.
    Collider* c = _collider;
    _collider = nullptr;
    c->_body = nullptr;
    if (c->_object) c->Rebuild();
}

void Rigidbody::Refresh() {
    if (_collider && _collider->_object) _collider->Rebuild();
}

// The flag matters beyond the zero gravity: on insertion Bullet gives its world gravity to a
// dynamic body that lacks it, which would overwrite the zero set here.
void Rigidbody::Configure(btRigidBody& body) const {
    body.setDamping(DampingOf(_drag), DampingOf(_angularDrag));
    if (!_useGravity) {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    } else {
        const glm::vec3 g = Physics::GetGravity();
        body.setGravity(ToBullet(g));
    }
}

// Includes kinematic bodies; null when unbound, not built yet, or when the object is not a rigid
// body.
btRigidBody* Rigidbody::AnyBody() const {
    if (!_collider || !_collider->_object) return nullptr;
    return btRigidBody::upcast(_collider->_object.get());
}

btRigidBody* Rigidbody::DynamicBody() const {
    return _collider && _collider->IsDynamic() ? AnyBody() : nullptr;
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats mass 0 as static, so SetMass(0) stores 0.0001 instead.
    _mass = std::max(mass, 1e-4f);
    if (btRigidBody* body = DynamicBody()) {
        // Inertia depends on mass and shape, so it is recomputed with the mass; otherwise the body
        // would keep turning as if it had its old weight.
        btVector3 inertia(0, 0, 0);
        body->getCollisionShape()->calculateLocalInertia(_mass, inertia);
        body->setMassProps(_mass, inertia);
        body->updateInertiaTensor();
    }
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    Refresh();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    if (btRigidBody* body = DynamicBody()) {
        if (useGravity) {
            body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(ToBullet(Physics::GetGravity()));
        } else {
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0, 0, 0));
        }
        // A sleeping body would ignore the change and, for example, stay hanging in the air.
        body->activate(true);
    }
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    // Bullet sets both dampings in one call, so the angular one is passed again unchanged.
    if (btRigidBody* body = AnyBody()) body->setDamping(DampingOf(_drag), DampingOf(_angularDrag));
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (btRigidBody* body = AnyBody()) body->setDamping(DampingOf(_drag), DampingOf(_angularDrag));
}

glm::vec3 Rigidbody::GetVelocity() const {
    btRigidBody* body = DynamicBody();
    return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (btRigidBody* body = DynamicBody()) {
        body->setLinearVelocity(ToBullet(velocity));
        body->activate(true);
    }
}

glm::vec3 Rigidbody::GetAngularVelocity() const {
    btRigidBody* body = DynamicBody();
    return body ? ToGlm(body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (btRigidBody* body = DynamicBody()) {
        body->setAngularVelocity(ToBullet(velocity));
        body->activate(true);
    }
}

// For mass 2 and a vector of 6, Force accelerates by 3 and Acceleration by 6, both over the next
// step, while Impulse changes velocity by 3 and VelocityChange by 6 at once.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* body = DynamicBody();
    if (!body) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + f);
            break;
    }
    body->activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    btRigidBody* body = DynamicBody();
    if (!body) return;
    // The lever arm starts at the centre of mass. An offset of (1, 0, 0) with force (0, 2, 0)
    // gives the torque (0, 0, 2), while the push on the centre stays the full force.
    const btVector3 offset = ToBullet(position) - body->getCenterOfMassPosition();
    AddForce(force, mode);
    AddTorque(ToGlm(offset.cross(ToBullet(force))), mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* body = DynamicBody();
    if (!body) return;
    const btVector3 t = ToBullet(torque);
    // The world inertia tensor turns an angular acceleration into the torque that gives it.
    const btMatrix3x3 inertia = body->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body->applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + t);
            break;
    }
    body->activate(true);
}

// False as well when there is no dynamic body.
bool Rigidbody::IsSleeping() const {
    btRigidBody* body = DynamicBody();
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = DynamicBody()) body->activate(true);
}

void Rigidbody::Sleep() {
    if (btRigidBody* body = DynamicBody()) {
        // Velocities are cleared first, so the body does not resume its old motion when it wakes.
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(ISLAND_SLEEPING);
    }
}

}  // namespace eng
