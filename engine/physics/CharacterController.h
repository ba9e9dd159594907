#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace eng {

/// An upright capsule moved by Move: it slides along what it meets, climbs steps up to `StepOffset` and
/// slopes up to `SlopeLimit`, and stays out of solid colliders (triggers never block it; dynamic bodies are
/// not pushed). Its own layer and the layer matrix decide what blocks it, narrowed by the collision mask.
/// Switch it off (disable the component) to place the object freely; enabled again, it starts from where
/// its transform is.
class CharacterController : public Collider {
public:
    /// Capsule radius (0.5 by default).
    float GetRadius() const { return _radius; }
    /// Sets the radius.
    void SetRadius(float radius);
    /// End-to-end capsule height (2 by default).
    float GetHeight() const { return _height; }
    /// Sets the height.
    void SetHeight(float height);
    /// Steepest walkable slope in degrees (45 by default): steeper surfaces act as walls.
    float GetSlopeLimit() const { return _slopeLimit; }
    /// Sets the slope limit.
    void SetSlopeLimit(float degrees);
    /// Highest ledge it climbs while walking (0.3 by default).
    float GetStepOffset() const { return _stepOffset; }
    /// Sets the step offset.
    void SetStepOffset(float height);
    /// Gap it keeps from surfaces (0.02 by default).
    float GetSkinWidth() const { return _skinWidth; }
    /// Sets the skin width.
    void SetSkinWidth(float width);
    /// Layers that block it (all by default).
    std::uint32_t GetCollisionMask() const { return _collisionMask; }
    /// Sets the layers that block it.
    void SetCollisionMask(std::uint32_t mask) { _collisionMask = mask; }

    /// Moves by `motion` (world units) at once, stopping at and sliding along what blocks it. Returns the
    /// sides that touched something. Does nothing (with a warning) while the controller is off.
    std::uint8_t Move(const glm::vec3& motion);
    /// True when the last move ended on walkable ground.
    bool IsGrounded() const { return _grounded; }
    /// The last move's actual displacement over the frame's time.
    const glm::vec3& GetVelocity() const { return _velocity; }
    /// The sides that touched something during the last move (CollisionFlags bits).
    std::uint8_t GetCollisionFlags() const { return _flags; }

    void OnEnable() override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;
    bool CanBeDynamic() const override { return false; }
    bool FollowsRotation() const override { return false; }

private:
    std::uint32_t BlockingMask() const;

    float _radius = 0.5f;
    float _height = 2.0f;
    float _slopeLimit = 45.0f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.02f;
    std::uint32_t _collisionMask = 0xFFFFFFFFu;
    bool _grounded = false;
    std::uint8_t _flags = COLLIDED_NONE;
    glm::vec3 _velocity{0.0f};
};

}  // namespace eng
