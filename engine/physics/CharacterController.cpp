/*
 * Moves an upright capsule by sweeping it through the physics world rather than simulating it. A
 * move takes over outside transform changes, pushes the capsule out of overlaps, then runs up to
 * four rounds of sweep and slide, each removing the motion that the hit surface blocks. Low ledges
 * are climbed on the way, and a short sweep down can still find ground at the end. The result goes
 * to the transform, and the grounded state is kept for the next move's step test.
 */
#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

constexpr int MAX_SLIDES = 4;
constexpr int MAX_DEPENETRATION_STEPS = 4;

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

btTransform At(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}

}  // namespace

void CharacterController::SetRadius(float radius) {
    _radius = std::abs(radius);
    MarkShapeDirty();
}

void CharacterController::SetHeight(float height) {
    _height = std::abs(height);
    MarkShapeDirty();
}

void CharacterController::SetSlopeLimit(float degrees) {
    _slopeLimit = std::clamp(degrees, 0.0f, 90.0f);
}

void CharacterController::SetStepOffset(float height) {
    _stepOffset = std::max(height, 0.0f);
}

void CharacterController::SetSkinWidth(float width) {
    _skinWidth = std::max(width, 1e-4f);
}

void CharacterController::OnEnable() {
    // With this cleared, the first move after enabling must touch ground before it can climb a
    // step.
    _grounded = false;
    _flags = COLLIDED_NONE;
    _velocity = glm::vec3(0.0f);
    Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const glm::vec3& scale) {
    return MakeCapsuleShape(_radius * std::max(scale.x, scale.z), _height * scale.y, 1);
}

std::uint32_t CharacterController::BlockingMask() const {
    const int own = GetGameObject().GetLayer();
    std::uint32_t mask = 0;
    // Bit n stands for layer n; a layer blocks only if it passes both the layer matrix and the
    // controller's own mask.
    for (int layer = 0; layer < 32; ++layer)
        if (Physics::LayersCollide(own, layer)) mask |= 1u << layer;
    return mask & _collisionMask;
}

std::uint8_t CharacterController::Move(const glm::vec3& motion) {
    if (!IsInWorld()) {
        Log::Warning("CharacterController.Move called on inactive controller '" + GetName() + "'");
        return COLLIDED_NONE;
    }
    PhysicsWorld& world = *_world;
    if (SyncFromTransform()) world.UpdateBounds(*this);
    Transform& transform = GetTransform();
    const glm::vec3 start = transform.GetPosition();
    glm::vec3 centre, scale;
    glm::quat rotation;
    ReadPose(centre, rotation, scale);
    const auto& shape = static_cast<const btConvexShape&>(*_shape);
    const std::uint32_t mask = BlockingMask();
    // Compared with the y of a unit normal: 45 degrees gives about 0.7071. The small allowance
    // keeps a slope exactly at the limit walkable despite rounding.
    const float walkable = std::cos(glm::radians(_slopeLimit)) - 1e-4f;
    const btVector3 up(0, 1, 0);

    btVector3 pos = ToBullet(centre);
    // Out of whatever it was placed into (a teleport, a collider moved onto it).
    btCollisionObject probe;
    probe.setCollisionShape(_shape.get());
    // Leaving one collider can mean entering another, so each round tests the new position. The
    // cap bounds the work, and some overlap may remain in a tight spot.
    for (int i = 0; i < MAX_DEPENETRATION_STEPS; ++i) {
        probe.setWorldTransform(At(pos));
        const btVector3 push = world.Depenetrate(probe, this, mask);
        if (push.length2() < 1e-10f) break;
        pos += push;
    }

    auto sweep = [&](const btVector3& from, const btVector3& delta, float& fraction, btVector3& normal,
                     btVector3* point = nullptr) {
        if (delta.length2() < 1e-14f) return false;
        return world.Sweep(shape, At(from), At(from + delta), this, mask, fraction, normal, point);
    };
    // Walkable ground right under a point (a ledge's top seen past its edge).
    auto groundBelow = [&](const btVector3& point) {
        RaycastHit hit;
        return world.Raycast(point + up * 0.02f, point - up * 0.05f, 0.07f, mask, false, hit) &&
               hit.Normal.y >= walkable && hit.HitCollider != this;
    };
    // Climbs a ledge no higher than the step offset: up, across, and down onto walkable ground (its flat
    // top, or its edge when the rounded foot meets that first).
    auto tryStep = [&](btVector3& at, const btVector3& across) {
        float fraction = 1;
        btVector3 normal, point;
        float rise = _stepOffset;
        // A low ceiling shortens the climb: 0.3 blocked halfway, with a skin of 0.02, leaves 0.13.
        if (sweep(at, up * rise, fraction, normal)) rise = std::max(0.0f, rise * fraction - _skinWidth);
        if (rise <= _skinWidth) return false;
        const btVector3 raised = at + up * rise;
        // The whole remaining horizontal motion must be free at the raised height, or the obstacle
        // is treated as a wall.
        if (sweep(raised, across, fraction, normal)) return false;
        const btVector3 over = raised + across;
        // Reaches two skins below the starting level: a rise of 0.3 with a skin of 0.02 gives
        // 0.34.
        const float drop = rise + 2 * _skinWidth;
        if (!sweep(over, -up * drop, fraction, normal, &point)) return false;
        // The caller guarantees that across is not near zero, so it can be normalized. The contact
        // point is moved 0.01 forward because a rounded foot on an edge reports a tilted normal
        // even when the top is flat.
        const btVector3 inward = btVector3(across.x(), 0, across.z()).normalized() * 0.01f;
        if (normal.y() < walkable && !groundBelow(point + inward)) return false;
        at = over - up * std::max(0.0f, drop * fraction - _skinWidth);
        return true;
    };

    std::uint8_t flags = COLLIDED_NONE;
    btVector3 remaining = ToBullet(motion);
    for (int i = 0; i < MAX_SLIDES && remaining.length2() > 1e-14f; ++i) {
        float fraction = 1;
        btVector3 normal;
        if (!sweep(pos, remaining, fraction, normal)) {
            pos += remaining;
            break;
        }
        pos += remaining * fraction;
        // A motion of 1 blocked at fraction 0.25 has 0.75 left for the next round.
        remaining *= 1 - fraction;
        if (normal.y() >= walkable) {
            flags |= COLLIDED_BELOW;
            // Ground takes the downward part; what is left runs along the surface at the same pace over
            // the ground plane, so slopes and rounded edges do not slow a walk.
            const btVector3 across(remaining.x(), std::max(remaining.y(), 0.0f), remaining.z());
            // Walking 0.5 in x into a 45-degree rise projects to (0.25, 0.25, 0); the scaling
            // below doubles it to (0.5, 0.5, 0), restoring the horizontal pace. Rising motion is
            // not scaled.
            btVector3 along = across - normal * across.dot(normal);
            const float wanted = btVector3(across.x(), 0, across.z()).length();
            const float got = btVector3(along.x(), 0, along.z()).length();
            if (got > 1e-6f && across.y() <= 0) along *= wanted / got;
            remaining = along;
        } else if (normal.y() < -0.5f) {
            flags |= COLLIDED_ABOVE;
            remaining -= normal * remaining.dot(normal);
        } else {
            flags |= COLLIDED_SIDES;
            // A step is tried only when the requested motion does not rise and the capsule has
            // ground contact, so a jump against a ledge does not become a climb. _grounded still
            // holds the previous move's result here.
            const btVector3 across(remaining.x(), 0, remaining.z());
            if (_stepOffset > 0 && motion.y <= 0 && (_grounded || (flags & COLLIDED_BELOW)) &&
                across.length2() > 1e-10f) {
                btVector3 stepped = pos;
                if (tryStep(stepped, across)) {
                    // The step has used up the remaining horizontal motion, so no further round is
                    // needed.
                    pos = stepped;
                    flags |= COLLIDED_BELOW;
                    break;
                }
            }
            // Walls and slopes too steep to walk: slide along them without climbing.
            btVector3 flat(normal.x(), 0, normal.z());
            if (flat.length2() > 1e-10f) flat.normalize();
            remaining -= flat * remaining.dot(flat);
        }
        // Backs off by the skin so that the next sweep does not start in contact with this
        // surface.
        pos += normal * _skinWidth;
    }
    // Resting on the ground counts as touching it, though the skin keeps a gap.
    if (!(flags & COLLIDED_BELOW) && motion.y <= 0) {
        float fraction = 1;
        btVector3 normal;
        if (sweep(pos, -up * (2 * _skinWidth), fraction, normal) && normal.y() >= walkable)
            flags |= COLLIDED_BELOW;
    }

    // Measured at the capsule's centre but applied to the transform's position, as the two points
    // may differ.
    const glm::vec3 moved = glm::vec3(pos.x(), pos.y(), pos.z()) - centre;
    transform.SetPosition(start + moved);
    if (SyncFromTransform()) world.UpdateBounds(*this);
    const float dt = Time::DeltaTime();
    // Uses the real displacement, including pushes out of overlaps and climbed steps; a zero frame
    // time gives zero velocity instead of a division by zero.
    _velocity = dt > 0 ? (transform.GetPosition() - start) / dt : glm::vec3(0.0f);
    _grounded = (flags & COLLIDED_BELOW) != 0;
    _flags = flags;
    return flags;
}

}  // namespace eng
