#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Joystick.h"
#include "movement/mover/CharacterMovementBase.h"
#include "movement/mover/DirectionAutoMovementBrain.h"
#include "movement/mover/GroundDetector.h"
#include "movement/mover/IRunAnimationReceiver.h"
#include "movement/mover/MovementAcceleration.h"

// The hero's mover: the stick (or the keyboard axes) turned by the camera's yaw gives a direction; the
// speed ramps up and down, depends on the direction against the body's facing and on the stacked
// multipliers; gravity is added, the character controller moves, moves that came out too slow are
// undone, and the body turns toward the travel direction or a look-at target.
class CharacterDirectionMovement : public CharacterMovementBase {
public:
    eng::Ref<eng::Joystick> _joystick;
    eng::Ref<eng::CharacterController> _charaterController;
    eng::Ref<GroundDetector> _groundDetector;
    float _moveThreshold = 0.1f;
    float _minMagnitude = 0.15f;
    float _deltaDirectionOrTargetDirection = 0.5f;
    DirectionAutoMovementBrain _autoMovement;
    MovementData* _sprintMovementData = nullptr;

    // Sets the receiver of the run-animation values (the hero).
    void Initialize(IRunAnimationReceiver* player) { _player = player; }
    using CharacterMovementBase::Initialize;

    // The input entry point: a world direction whose length is the stick's.
    void SetMoveDirection(const glm::vec3& moveDirection);
    void SetLookAtTarget(eng::Transform* lookToTarget) { _lookToTarget = lookToTarget; }
    void RemoveLookToTarget() { _lookToTarget = nullptr; }
    void SetRotationImmediate(const glm::quat& rotation);

    bool IsMoving() const override { return _movementAcceleration && _movementAcceleration->IsFullSpeed(); }
    bool IsGrounded() const override;
    glm::vec3 MoveDirection() const override { return _moveDirection; }
    glm::vec3 PositionDelta() const override { return _positionDelta; }
    bool IsSprinting() const override { return false; }
    bool InAutoMovingMode() const override { return _inAutoMovementMode; }
    float LastFrameSpeed() const override { return _lastFrameSpeed; }
    void MoveTo(const glm::vec3& position, const glm::vec3& targetForwardRotation) override;
    void SetTargetRotation(const glm::vec3& targetForwardRotation) override;
    bool IsStandingAtAndFacing(const glm::vec3& position,
                               const glm::vec3& targetForwardRotation) const override {
        return _autoMovement.IsStandingAtAndFacing(position, targetForwardRotation);
    }
    bool IsStandingAt(const glm::vec3& position) const override {
        return _autoMovement.IsStandingAt(position);
    }
    bool IsReachedTarget() const override { return true; }
    void TeleportTo(const glm::vec3& position, const glm::vec3& facingForward) override;

    float MinMagnitude() const { return _minMagnitude; }
    float AccelerationMultiplier() const {
        return _movementAcceleration ? _movementAcceleration->SpeedMultiplier() : 0.0f;
    }
    float FrameAngleDifference() const { return _frameAngleDifference; }
    float TotalAngleDifference() const { return _totalAngleDifference; }
    float MinimalAllowedFrameMoveDelta() const { return _minMagnitude * ForwardMoveSpeed(); }
    const glm::quat& TargetRotation() const { return _targetRotation; }
    const glm::vec3& DesiredMoveDelta() const { return _desiredMoveDelta; }

    // One frame: input, logic, animation.
    void Update() override;
    // The frame without reading input (the logic and animation steps), for a given time step.
    void UpdateLogic(float deltaTime);
    // Moves the controller by direction x speed (plus gravity) over `deltaTime`.
    void PerformMove(const glm::vec3& direction, float speed, float deltaTime, bool preventVerySmallMovement);

protected:
    // The frame's wanted direction: the stick, else the keyboard axes, turned by the camera's yaw.
    virtual glm::vec3 ReadInput() const;
    void OnConstructed(Character*) override {}
    void OnInitialized() override;
    void OnMovementSpeedMultiplierChanged(float) override {}
    void OnRotationSpeedMultiplierChanged(float) override {}
    void OnLogicBecameDisabled() override;
    void OnLogicBecameEnabled() override {}

private:
    void UpdateMove(float deltaTime);
    void RotateTowardsTarget(float deltaTime);
    void UpdateAnimation();
    glm::vec3 BodyForward() const;

    std::unique_ptr<MovementAcceleration> _movementAcceleration;
    bool _inAutoMovementMode = false;
    float _frameAngleDifference = 0.0f;
    float _totalAngleDifference = 0.0f;
    glm::vec3 _moveDirection{0.0f, 0.0f, 1.0f};
    float _lastFrameSpeed = 0.0f;
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _desiredMoveDelta{0.0f};
    glm::vec3 _positionDelta{0.0f};
    float _gravityForce = 0.0f;
    float _movedDistance = 0.0f;
    bool _shouldStop = false;
    IRunAnimationReceiver* _player = nullptr;
    eng::Ref<eng::Transform> _lookToTarget;
};
