#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

class btRigidBody;

namespace eng {

class Collider;

/// Makes the first enabled collider of its object a rigid body. A dynamic body is moved by the simulation
/// (gravity, forces, contacts) and writes its pose into the transform after every step; a transform moved by
/// code makes it jump there (keeping its velocity). A kinematic body follows its transform and pushes
/// dynamic bodies. May be added at run time; forces and torques given while the body has no collider or is
/// disabled are dropped.
class Rigidbody : public Component {
public:
    /// Mass in kilograms (1 by default; at least 1e-4).
    float GetMass() const { return _mass; }
    /// Sets the mass.
    void SetMass(float mass);
    /// True when the body follows its transform instead of the simulation.
    bool IsKinematic() const { return _isKinematic; }
    /// Switches between kinematic and dynamic.
    void SetIsKinematic(bool isKinematic);
    /// True when world gravity pulls the body (default).
    bool GetUseGravity() const { return _useGravity; }
    /// Turns gravity on or off for this body.
    void SetUseGravity(bool useGravity);
    /// Linear drag: speed decays as exp(-drag * t) (0 by default).
    float GetDrag() const { return _drag; }
    /// Sets the linear drag.
    void SetDrag(float drag);
    /// Angular drag: spin decays as exp(-drag * t) (0.05 by default).
    float GetAngularDrag() const { return _angularDrag; }
    /// Sets the angular drag.
    void SetAngularDrag(float drag);

    /// World velocity in metres per second (zero without a body).
    glm::vec3 GetVelocity() const;
    /// Sets the world velocity (wakes the body).
    void SetVelocity(const glm::vec3& velocity);
    /// World angular velocity in radians per second.
    glm::vec3 GetAngularVelocity() const;
    /// Sets the world angular velocity (wakes the body).
    void SetAngularVelocity(const glm::vec3& velocity);

    /// Pushes the body at its centre of mass (wakes it).
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Pushes the body at a world point: a push off the centre also spins it.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    /// Turns the body about a world axis (length is the amount).
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// True while the simulation lets the resting body sleep.
    bool IsSleeping() const;
    /// Wakes a sleeping body.
    void WakeUp();
    /// Puts the body to sleep until something touches it.
    void Sleep();

    /// The collider this body moves, or null.
    Collider* GetCollider() const { return _collider; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    /// Damping, gravity and sleeping of a fresh Bullet body made by the collider.
    void Configure(btRigidBody& body) const;
    /// The Bullet body when the collider is dynamic.
    btRigidBody* DynamicBody() const;
    /// The Bullet body, dynamic or kinematic.
    btRigidBody* AnyBody() const;
    void Refresh();

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    Collider* _collider = nullptr;
};

}  // namespace eng
