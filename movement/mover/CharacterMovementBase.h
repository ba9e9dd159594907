/*
 * Defines the common surface of character movers: state queries, move and teleport commands,
 * tuning data and speed multipliers. Callers use the public methods, while a subclass supplies the
 * motion itself and reacts through the protected On... hooks. Initialize links the multipliers to
 * those hooks, so a factor changed before it alters the total but reaches no hook. The logic
 * events are private and handed out by reference, so outside code subscribes through the
 * accessors.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Action.h"
#include "movement/MovementData.h"
#include "movement/core/ILogicEnableableDisableable.h"
#include "movement/mover/SpeedMultiplier.h"

class Character;
class CharacterMovementBase;

// The movement of a character: its tuning, the body that turns, two speed multipliers and the switches.
// The engine's enable and disable of the component run the same hooks and events as the logic switches.
class CharacterMovementBase : public eng::Component, public ILogicEnableableDisableable {
public:
    eng::Ref<eng::Transform> _rotationMesh;

    // The four motion events carry the mover itself, so one listener can serve several movers.
    // This class raises the first two through the protected Raise helpers and leaves the sprint
    // events to other code.
    eng::Action<CharacterMovementBase*> AccelerationStarted;
    eng::Action<CharacterMovementBase*> DecelerationStarted;
    NonAllocEvent<CharacterMovementBase*> SprintingStarted;
    NonAllocEvent<CharacterMovementBase*> SprintingEnded;

    NonAllocEvent<eng::Object*>& LogicBecameEnabled() override { return _logicBecameEnabled; }
    NonAllocEvent<eng::Object*>& LogicBecameDisabled() override { return _logicBecameDisabled; }
    void EnableLogic() override;
    void DisableLogic() override;
    void Initialize() override;

    SpeedMultiplier& MovementSpeedMultiplier() { return _movementSpeedMultiplier; }
    SpeedMultiplier& RotationSpeedMultiplier() { return _rotationSpeedMultiplier; }
    eng::Transform* RotationMesh() const { return _rotationMesh.Get(); }
    glm::vec3 Position() const { return GetTransform().GetPosition(); }
    // Gives 0 while no data is set, so callers need no null check for this value.
    float ForwardMoveSpeed() const { return _movementData ? _movementData->ForwardMoveSpeed() : 0.0f; }
    MovementData* GetMovementData() const { return _movementData; }

    virtual bool IsMoving() const = 0;
    virtual bool IsGrounded() const = 0;
    virtual glm::vec3 MoveDirection() const = 0;
    virtual glm::vec3 PositionDelta() const = 0;
    virtual bool IsSprinting() const = 0;
    virtual bool InAutoMovingMode() const = 0;
    virtual float LastFrameSpeed() const = 0;
    virtual void MoveTo(const glm::vec3& position, const glm::vec3& targetForwardRotation) = 0;
    virtual void SetTargetRotation(const glm::vec3& targetForwardRotation) = 0;
    virtual bool IsStandingAtAndFacing(const glm::vec3& position,
                                       const glm::vec3& targetForwardRotation) const = 0;
    virtual bool IsStandingAt(const glm::vec3& position) const = 0;
    virtual bool IsReachedTarget() const = 0;
    virtual void TeleportTo(const glm::vec3& position, const glm::vec3& facingForward) = 0;
    // The base version only stores the pointer. Initialize passes the stored pointer in again, so
    // an override must cope with receiving the data it already holds.
    virtual void SetMovementData(MovementData* movementData) { _movementData = movementData; }

    // Called by the template's character that owns this movement.
    void Construct(Character* character) { OnConstructed(character); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void OnConstructed(Character* character) = 0;
    virtual void OnInitialized() = 0;
    // Receives the product of all factors, not the one that changed. It also runs when the total
    // comes out the same, for example after a holder sets its old factor again.
    virtual void OnMovementSpeedMultiplierChanged(float total) = 0;
    virtual void OnRotationSpeedMultiplierChanged(float total) = 0;
    virtual void OnLogicBecameDisabled() = 0;
    virtual void OnLogicBecameEnabled() = 0;

    void RaiseAccelerationStarted() {
        if (AccelerationStarted) AccelerationStarted.Invoke(this);
    }
    void RaiseDecelerationStarted() {
        if (DecelerationStarted) DecelerationStarted.Invoke(this);
    }

    // A plain pointer that may be null and is not deleted here, so the data must outlive its use
    // by the mover.
    MovementData* _movementData = nullptr;
    SpeedMultiplier _movementSpeedMultiplier;
    SpeedMultiplier _rotationSpeedMultiplier;

private:
    // Non-virtual targets for the delegates, which pass the new total on to the subclass hook.
    void MovementMultiplierChanged(float total) { OnMovementSpeedMultiplierChanged(total); }
    void RotationMultiplierChanged(float total) { OnRotationSpeedMultiplierChanged(total); }

    NonAllocEvent<eng::Object*> _logicBecameEnabled;
    NonAllocEvent<eng::Object*> _logicBecameDisabled;
    // Set once by Initialize and not reset here, so disabling and enabling the component does not
    // repeat the setup.
    bool _initialized = false;
};
