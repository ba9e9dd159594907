/*
 * Connects the two speed multipliers to the subclass hooks and reports when the movement logic is
 * switched. Each switch runs the subclass hook before raising its event, so listeners meet a mover
 * that has already reacted. OnEnable and OnDisable do nothing until Initialize has run.
 */
#include "movement/mover/CharacterMovementBase.h"

void CharacterMovementBase::Initialize() {
    // A repeated call stops here, before the handlers are added again or OnInitialized reruns.
    if (_initialized) return;
    _initialized = true;
    _movementSpeedMultiplier.SpeedMultiplierChanged.Add(
        eng::Delegate<float>(this, &CharacterMovementBase::MovementMultiplierChanged));
    _rotationSpeedMultiplier.SpeedMultiplierChanged.Add(
        eng::Delegate<float>(this, &CharacterMovementBase::RotationMultiplierChanged));
    OnInitialized();
    // Data assigned earlier goes through the virtual setter again, so an override can apply it
    // after OnInitialized.
    if (_movementData) SetMovementData(_movementData);
}

void CharacterMovementBase::EnableLogic() {
    SetEnabled(true);
    OnLogicBecameEnabled();
    _logicBecameEnabled.Invoke(this);
}

void CharacterMovementBase::DisableLogic() {
    SetEnabled(false);
    OnLogicBecameDisabled();
    _logicBecameDisabled.Invoke(this);
}

void CharacterMovementBase::OnEnable() {
    if (!_initialized) return;  // the first enable comes before the owner has set the movement up
    OnLogicBecameEnabled();
    _logicBecameEnabled.Invoke(this);
}

void CharacterMovementBase::OnDisable() {
    if (!_initialized || GetGameObject().IsDestroyRequested()) return;
    OnLogicBecameDisabled();
    _logicBecameDisabled.Invoke(this);
}

void CharacterMovementBase::OnDestroy() {
    _logicBecameEnabled.ClearAllActions();
    _logicBecameDisabled.ClearAllActions();
}
