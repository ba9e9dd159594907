/*
 * Starts the parts of a character in a fixed order and keeps their enabled state in step. Both
 * routes, the explicit logic calls and the component's enable callbacks, end in SwitchParts, which
 * skips absent parts.
 */
#include "movement/character/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "movement/animator/CharacterAnimator.h"
#include "movement/animator/CharacterVisual.h"
#include "movement/mover/CharacterMovementBase.h"

glm::vec3 Character::Position() const {
    return GetTransform().GetPosition();
}

// Construct hands this character to the movement only after the movement, visual and animator are
// initialised, and the subclass hook runs last with everything ready.
void Character::Initialize() {
    if (CharacterMovementBase* movement = _movement.Get()) movement->Initialize();
    SetVisual(_characterVisual.Get());
    if (CharacterAnimator* animator = _characterAnimator.Get()) animator->Initialize();
    if (CharacterMovementBase* movement = _movement.Get()) movement->Construct(this);
    OnInitialized();
}

// A visual swapped in later is initialised here as well; null just clears the reference.
void Character::SetVisual(CharacterVisual* visual) {
    _characterVisual = visual;
    if (visual != nullptr) visual->Initialize();
}

// The event comes last, so its listeners find movement, animator and colliders already switched.
void Character::SwitchParts(bool enabled) {
    // The component's own enable callback runs this same step: raise the event once per switch.
    _switching = true;
    SetEnabled(enabled);
    _switching = false;
    if (CharacterMovementBase* movement = _movement.Get()) {
        if (enabled)
            movement->EnableLogic();
        else
            movement->DisableLogic();
    }
    if (CharacterAnimator* animator = _characterAnimator.Get()) animator->SetEnabled(enabled);
    for (const eng::Ref<eng::Collider>& collider : _colliders) {
        if (eng::Collider* c = collider.Get()) c->SetEnabled(enabled);
    }
    if (enabled)
        _logicBecameEnabled.Invoke(this);
    else
        _logicBecameDisabled.Invoke(this);
}

// There is no check of the present state, so a second call switches the parts and raises the event
// again.
void Character::EnableLogic() {
    SwitchParts(true);
}
void Character::DisableLogic() {
    SwitchParts(false);
}

void Character::OnEnable() {
    if (!_switching) SwitchParts(true);
}

// When the object is being destroyed, its parts are left alone and no disabled event is raised.
void Character::OnDisable() {
    if (!_switching && !GetGameObject().IsDestroyRequested()) SwitchParts(false);
}

void Character::OnDestroy() {
    _logicBecameEnabled.ClearAllActions();
    _logicBecameDisabled.ClearAllActions();
}

// Stores nothing: each call raises an event, so callers should report changes only.
void Character::SetIsCollidedWithCharacter(bool collided) {
    if (collided)
        StartedCollisionWithOther.Invoke(this);
    else
        FinishedCollisionWithOther.Invoke(this);
}

// Without a movement or a turning mesh, the character's own transform is used.
glm::vec3 Character::TransformPoint(const glm::vec3& localPoint) const {
    CharacterMovementBase* movement = _movement.Get();
    eng::Transform* mesh = movement ? movement->RotationMesh() : nullptr;
    return mesh ? mesh->TransformPoint(localPoint) : GetTransform().TransformPoint(localPoint);
}

glm::vec3 Character::InverseTransformPoint(const glm::vec3& worldPoint) const {
    CharacterMovementBase* movement = _movement.Get();
    eng::Transform* mesh = movement ? movement->RotationMesh() : nullptr;
    return mesh ? mesh->InverseTransformPoint(worldPoint) : GetTransform().InverseTransformPoint(worldPoint);
}
