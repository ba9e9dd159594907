/*
 * Turns an input direction into character motion. Update passes the input to SetMoveDirection,
 * which starts or stops the acceleration; UpdateLogic then checks the ground, advances the
 * acceleration, moves and rotates, in that order, because later steps read what earlier ones left.
 * OnInitialized clears the root's rotation, and facing is afterwards kept on the mesh from
 * RotationMesh. The last direction outlives the input, so the character can coast while it slows
 * down. Until OnInitialized has created the acceleration, input and logic calls do nothing.
 */
#include "movement/mover/CharacterDirectionMovement.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "movement/utils/MathExtensions.h"

namespace {

const glm::vec3 UP{0.0f, 1.0f, 0.0f};

// The rotation about the vertical axis that faces `direction` (its height ignored).
bool LookRotationXZ(const glm::vec3& direction, glm::quat& rotation) {
    // A zero or vertical direction has no heading. The output stays untouched, which lets callers
    // keep their previous target.
    if (direction.x * direction.x + direction.z * direction.z < 1e-12f) return false;
    rotation = glm::angleAxis(std::atan2(direction.x, direction.z), UP);
    return true;
}

glm::vec3 NormalizedOrZero(const glm::vec3& value) {
    const float length = glm::length(value);
    return length > 1e-5f ? value / length : glm::vec3(0.0f);
}

}  // namespace

void CharacterDirectionMovement::OnInitialized() {
    _autoMovement.Initialize(this,
                             [this](const glm::vec3& direction, float speed, float deltaTime, bool prevent) {
                                 PerformMove(direction, speed, deltaTime, prevent);
                             });
    _movementAcceleration = std::make_unique<MovementAcceleration>(_movementData, _sprintMovementData);
    eng::Transform* body = RotationMesh();
    const glm::quat bodyRotation = body ? body->GetRotation() : GetTransform().GetRotation();
    // Resetting the root would also turn a body parented to it, so the body's world rotation is
    // saved before and restored after.
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (body) body->SetRotation(bodyRotation);
    _moveDirection = bodyRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    _targetRotation = bodyRotation;
}

// Without a detector the character counts as airborne, and PerformMove keeps adding gravity.
bool CharacterDirectionMovement::IsGrounded() const {
    if (GroundDetector* detector = _groundDetector.Get()) return detector->GroundDetected();
    return false;
}

glm::vec3 CharacterDirectionMovement::BodyForward() const {
    const eng::Transform* body = RotationMesh();
    return body ? body->Forward() : GetTransform().Forward();
}

glm::vec3 CharacterDirectionMovement::ReadInput() const {
    glm::vec2 stick{0.0f};
    if (eng::Joystick* joystick = _joystick.Get()) stick = joystick->Direction();
    // The axes are read only while the stick rests. A diagonal (1, 1) has length 1.41 and is
    // shortened to 1, so it is no faster than a straight push.
    if (glm::dot(stick, stick) < 1e-10f) {
        stick = {eng::Input::GetAxis("Horizontal"), eng::Input::GetAxis("Vertical")};
        const float length = glm::length(stick);
        if (length > 1.0f) stick /= length;
    }
    glm::vec3 world{stick.x, 0.0f, stick.y};
    if (eng::Camera* camera = eng::Camera::Main()) {
        const glm::vec3 forward = camera->GetTransform().Forward();
        // Only the camera's yaw is used, so a camera looking down does not tilt the move into the
        // ground. With the camera facing +X, a stick of (0, 1) becomes (1, 0, 0).
        world = glm::angleAxis(std::atan2(forward.x, forward.z), UP) * world;
    }
    return world;
}

// A direction at or over the threshold is stored and may start a move. A shorter one is not
// stored: it starts the slowdown once the minimum distance is covered, and before that only sets
// _shouldStop for UpdateLogic to act on later.
void CharacterDirectionMovement::SetMoveDirection(const glm::vec3& moveDirection) {
    if (!IsEnabled() || !_movementAcceleration) return;
    if (glm::length(moveDirection) >= _moveThreshold) {
        _moveDirection = moveDirection;
        _inAutoMovementMode = false;
        if (_movementAcceleration->TryStartAcceleration()) {
            // Reset only when an acceleration starts, so the distance belongs to the current move.
            _movedDistance = 0.0f;
            _shouldStop = false;
            RaiseAccelerationStarted();
        }
    } else if (_movedDistance >= _movementData->MinMoveDistance()) {
        _shouldStop = false;
        if (_movementAcceleration->TryStartDeceleration(false)) RaiseDecelerationStarted();
    } else {
        // A tap: keep going the last way until the shortest move is covered.
        _shouldStop = true;
    }
}

void CharacterDirectionMovement::Update() {
    SetMoveDirection(ReadInput());
    UpdateLogic(eng::Time::DeltaTime());
}

void CharacterDirectionMovement::UpdateLogic(float deltaTime) {
    if (!_movementAcceleration) return;
    if (GroundDetector* detector = _groundDetector.Get()) detector->UpdateGroundCheck();
    // Completes a tap: with a minimum distance of 1, a stick released at 0.3 leads to a stop here
    // in the first frame that begins at 1 or more.
    if (_shouldStop && _movedDistance >= _movementData->MinMoveDistance()) SetMoveDirection(glm::vec3(0.0f));
    _movementAcceleration->UpdateAcceleration(deltaTime);
    UpdateMove(deltaTime);
    RotateTowardsTarget(deltaTime);
    UpdateAnimation();
}

void CharacterDirectionMovement::UpdateMove(float deltaTime) {
    const float length = glm::length(_moveDirection);
    // In the air the move goes on even at zero acceleration, because gravity is applied in
    // PerformMove.
    if (IsGrounded() && (length <= _moveThreshold || _movementAcceleration->IsZero())) {
        _desiredMoveDelta = glm::vec3(0.0f);
        _positionDelta = glm::vec3(0.0f);
        return;
    }
    const float scale = MathExtensions::Remap(length, 0.0f, 1.0f, _minMagnitude, 1.0f);
    const glm::vec3 direction = NormalizedOrZero(_moveDirection);
    const float front = _movementData->ForwardMoveSpeed();
    const float back = _movementData->BackwardMoveSpeed();
    const float facing =
        std::clamp(MathExtensions::NormalizeDotProduct(glm::dot(direction, BodyForward())), 0.0f, 1.0f);
    // A facing of 1 selects the forward speed and 0 the backward speed; with 4 and 2, a facing of
    // 0.5 gives 3 before the multipliers.
    const float speed = _movementAcceleration->SpeedMultiplier() *
                        _movementSpeedMultiplier.TotalMultiplier() * (back + facing * (front - back));
    // Must precede the move: if PerformMove undoes it, TeleportTo sets the target to the body's
    // own facing, and a later call here would overwrite that.
    SetTargetRotation(direction);
    PerformMove(direction * scale, speed, deltaTime, true);
}

void CharacterDirectionMovement::PerformMove(const glm::vec3& direction, float speed, float deltaTime,
                                             bool preventVerySmallMovement) {
    eng::CharacterController* controller = _charaterController.Get();
    if (!controller) return;
    const glm::vec3 start = Position();
    _lastFrameSpeed = speed;
    if (IsGrounded())
        _gravityForce = _movementData->GroundedGravityForce();
    else
        _gravityForce += _movementData->GravityForce() * eng::Time::DeltaTime();
    _desiredMoveDelta = direction * speed;
    _desiredMoveDelta.y += _gravityForce;
    controller->Move(_desiredMoveDelta * deltaTime);
    // Measured from where the controller ended up, in units per second, so an obstacle shows as a
    // small value even when the wanted speed is high. A zero time step gives zero instead of a
    // division by zero.
    _positionDelta = deltaTime > 0.0f ? (Position() - start) / deltaTime : glm::vec3(0.0f);
    _movedDistance += glm::length(_positionDelta) * deltaTime;
    // Pressing against an obstacle: stand still rather than creep along it.
    if (preventVerySmallMovement && glm::length(_positionDelta) < MinimalAllowedFrameMoveDelta())
        TeleportTo(start, BodyForward());
}

void CharacterDirectionMovement::TeleportTo(const glm::vec3& position, const glm::vec3& facingForward) {
    eng::CharacterController* controller = _charaterController.Get();
    if (controller) controller->SetEnabled(false);
    const glm::vec3 facing = NormalizedOrZero({facingForward.x, 0.0f, facingForward.z});
    GetTransform().SetPosition(position);
    if (eng::Transform* body = RotationMesh()) {
        glm::quat rotation;
        if (LookRotationXZ(facing, rotation)) body->SetRotation(rotation);
        // Matching the target to the body keeps RotateTowardsTarget from turning it back to the
        // heading from before the teleport.
        _targetRotation = body->GetRotation();
    }
    if (controller) controller->SetEnabled(true);
    _lastFrameSpeed = 0.0f;
    _positionDelta = glm::vec3(0.0f);
    // Keeps the character on the ground.
    if (controller && _movementData)
        controller->Move({0.0f, -std::fabs(_movementData->GroundedGravityForce()), 0.0f});
}

void CharacterDirectionMovement::SetTargetRotation(const glm::vec3& targetForwardRotation) {
    LookRotationXZ(targetForwardRotation, _targetRotation);
}

void CharacterDirectionMovement::SetRotationImmediate(const glm::quat& rotation) {
    if (eng::Transform* body = RotationMesh()) body->SetRotation(rotation);
    _targetRotation = rotation;
}

// Ignored unless the acceleration is zero, so it cannot take over from a move in progress. Input
// over the threshold ends the automatic mode in SetMoveDirection.
void CharacterDirectionMovement::MoveTo(const glm::vec3& position, const glm::vec3& targetForwardRotation) {
    if (!_movementAcceleration || !_movementAcceleration->IsZero()) return;
    _inAutoMovementMode = true;
    _autoMovement.SetTarget(position, targetForwardRotation);
}

void CharacterDirectionMovement::RotateTowardsTarget(float deltaTime) {
    eng::Transform* body = RotationMesh();
    if (!body) return;
    const glm::quat current = body->GetRotation();
    glm::quat target = _targetRotation;
    if (eng::Transform* lookTarget = _lookToTarget.Get()) {
        LookRotationXZ(lookTarget->GetPosition() - Position(), target);
    } else {
        // Sliding along a wall makes the travel direction differ from the wanted one. At the
        // default blend of 0.5, travel at 90 degrees and a target at 0 aim the body at 45.
        const glm::vec3 travel{_positionDelta.x, 0.0f, _positionDelta.z};
        glm::quat travelRotation;
        if (glm::length(travel) >= _minMagnitude && LookRotationXZ(travel, travelRotation))
            target = glm::slerp(travelRotation, _targetRotation, _deltaDirectionOrTargetDirection);
    }
    if (glm::dot(current, target) > 0.999999f) {
        _frameAngleDifference = 0.0f;
        return;
    }
    const float rate =
        MathExtensions::Remap(_lastFrameSpeed, 0.0f, _movementData->ForwardMoveSpeed(),
                              _movementData->RotateSpeedStanding(), _movementData->RotateSpeed()) *
        _rotationSpeedMultiplier.TotalMultiplier();
    // Turns by a share of the remaining angle, so the turn slows as it nears the target: a rate of
    // 10 over 0.02 s covers a fifth. The clamp stops a long frame from overshooting.
    const glm::quat turned = glm::slerp(current, target, std::clamp(rate * deltaTime, 0.0f, 1.0f));
    body->SetRotation(turned);
    const glm::vec3 forward = turned * glm::vec3(0.0f, 0.0f, 1.0f);
    _frameAngleDifference = MathExtensions::AngleDifferenceXZ(current * glm::vec3(0.0f, 0.0f, 1.0f), forward);
    // The angle still to turn, measured against _targetRotation and not against the blended or
    // look-at target used above.
    _totalAngleDifference =
        MathExtensions::AngleDifferenceXZ(forward, _targetRotation * glm::vec3(0.0f, 0.0f, 1.0f));
}

void CharacterDirectionMovement::UpdateAnimation() {
    eng::CharacterController* controller = _charaterController.Get();
    if (!_player || !controller) return;
    const float front = _movementData->ForwardMoveSpeed();
    glm::vec3 velocity = front > 0.0f ? controller->GetVelocity() / front : glm::vec3(0.0f);
    velocity.y = 0.0f;
    const eng::Transform* body = RotationMesh();
    // In the body's frame z is forward and x sideways: moving straight ahead at 2 with a forward
    // speed of 4 reports 0.5 and 0.
    const glm::vec3 local = body ? glm::inverse(body->GetRotation()) * velocity : velocity;
    _player->UpdateRunAnimationStatus(local.z, local.x);
}

// A zero time step clears _positionDelta on either path through UpdateMove, so its readers do not
// keep the last speed after the logic stops.
void CharacterDirectionMovement::OnLogicBecameDisabled() {
    if (_movementAcceleration && _charaterController.Get()) UpdateMove(0.0f);
}
