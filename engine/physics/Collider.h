#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

class btCollisionObject;
class btCollisionShape;

namespace eng {

class PhysicsWorld;
class Rigidbody;

/// A shape on a game object that the physics world knows while the collider is enabled on an active object.
/// Its layer and tag are its object's. A trigger does not block: after every physics step it reports the
/// colliders that began, kept or stopped overlapping it through OnTriggerEnter / OnTriggerStay /
/// OnTriggerExit on the components of both objects. A collider follows its transform (moves, rotations and
/// scale are read before each step), unless it is the collider of a dynamic Rigidbody, which moves the
/// transform instead.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// True when the collider only reports overlaps and blocks nothing.
    bool IsTrigger() const { return _isTrigger; }
    /// Makes the collider a trigger or a solid one.
    void SetIsTrigger(bool isTrigger);
    /// Offset of the shape from the transform, in the transform's local space.
    const glm::vec3& GetCenter() const { return _center; }
    /// Sets the offset of the shape.
    void SetCenter(const glm::vec3& center);
    /// Friction of the surface (0.5 by default); a contact uses the product of both colliders' values.
    float GetFriction() const { return _friction; }
    /// Sets the friction.
    void SetFriction(float friction);
    /// Bounciness of the surface (0: none, 1: keeps all speed); a contact uses the product of both values.
    float GetBounciness() const { return _bounciness; }
    /// Sets the bounciness.
    void SetBounciness(float bounciness);
    /// The world box around the shape at its transform now.
    Bounds GetBounds() const;
    /// The Rigidbody that moves this collider, or null when it follows its transform.
    Rigidbody* GetAttachedRigidbody() const { return _body; }
    /// True while the collider is part of a physics world.
    bool IsInWorld() const { return _world != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A new Bullet shape of this collider at world `scale` (the absolute lossy scale of its transform).
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) = 0;
    /// True when the shape can move as a dynamic rigid body (convex).
    virtual bool CanBeDynamic() const { return true; }
    /// False for a shape that stays upright whatever its transform's rotation.
    virtual bool FollowsRotation() const { return true; }
    /// Rebuilds the shape before the next step or query (after a size change).
    void MarkShapeDirty() { _shapeDirty = true; }

private:
    friend class PhysicsWorld;
    friend class LayerFilterDispatcher;
    friend class PhysicsSystem;
    friend class Rigidbody;
    friend class CharacterController;

    /// Makes (or remakes) the Bullet object: a plain object following the transform, or the rigid body of
    /// `_body`. Keeps the world's list of overlaps.
    void Rebuild();
    /// Reads the transform: moves the Bullet object (and rebuilds the shape on a scale or size change).
    /// Returns true when something changed.
    bool SyncFromTransform();
    /// Writes a dynamic body's pose into the transform.
    void SyncToTransform();
    /// World pose of the shape from the transform.
    void ReadPose(glm::vec3& position, glm::quat& rotation, glm::vec3& scale) const;
    /// Builds the shape for `scale` and hands it to the Bullet object.
    void RebuildShape(const glm::vec3& scale);
    /// True when this collider is moved by the simulation.
    bool IsDynamic() const { return _dynamic; }
    /// Trigger, sleeping and surface settings of the Bullet object.
    void ApplyFlags();

    bool _isTrigger = false;
    bool _shapeDirty = true;
    bool _dynamic = false;
    bool _moved = true;  // placed, moved or reshaped since the last step
    float _friction = 0.5f;
    float _bounciness = 0.0f;
    glm::vec3 _center{0.0f};
    PhysicsWorld* _world = nullptr;
    Rigidbody* _body = nullptr;
    std::size_t _worldIndex = 0;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;
    // The pose last given to (or taken from) the Bullet object.
    glm::vec3 _syncedPosition{0.0f};
    glm::quat _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _syncedScale{1.0f};
    // The transform's pose last written by a dynamic body, to tell a code move from our own.
    glm::vec3 _writtenPosition{0.0f};
    glm::quat _writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace eng
