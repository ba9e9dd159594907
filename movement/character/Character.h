/*
 * Declares the character through which other code reaches movement, animator and visual, and a
 * small position interface that lets code depend on a place rather than on a character. Whoever
 * creates the character has to call Initialize before relying on its parts.
 */
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Action.h"
#include "movement/core/ILogicEnableableDisableable.h"
#include "movement/events/NonAllocEvent.h"

namespace eng {
class Collider;
}
class CharacterMovementBase;
class CharacterAnimator;
class CharacterVisual;
class Character;

// Something with a world position.
class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;
    virtual glm::vec3 Position() const = 0;
};

// The hub of a template character: initialises its movement, visual and animator, and switches their
// logic on and off together.
class Character : public eng::Component, public ILogicEnableableDisableable, public IPositionProvider {
public:
    // These references may be empty; the getters then return null, and the character's own methods
    // skip the part.
    eng::Ref<CharacterMovementBase> _movement;
    eng::Ref<CharacterAnimator> _characterAnimator;
    eng::Ref<CharacterVisual> _characterVisual;
    // Enabled and disabled together with the logic.
    std::vector<eng::Ref<eng::Collider>> _colliders;

    // Nothing raises it yet.
    eng::Action<Character*, glm::vec3, glm::vec3, IPositionProvider*> Bumped;
    // Raised by SetIsCollidedWithCharacter, with this character as the argument.
    eng::Action<Character*> StartedCollisionWithOther;
    eng::Action<Character*> FinishedCollisionWithOther;

    CharacterMovementBase* Movement() const { return _movement.Get(); }
    CharacterAnimator* GetCharacterAnimator() const { return _characterAnimator.Get(); }
    CharacterVisual* Visual() const { return _characterVisual.Get(); }
    glm::vec3 Position() const override;

    // Listeners receive the character as an eng::Object pointer. Subscriptions are dropped in
    // OnDestroy.
    NonAllocEvent<eng::Object*>& LogicBecameEnabled() override { return _logicBecameEnabled; }
    NonAllocEvent<eng::Object*>& LogicBecameDisabled() override { return _logicBecameDisabled; }
    void EnableLogic() override;
    void DisableLogic() override;
    void Initialize() override;

    void SetVisual(CharacterVisual* visual);
    void SetIsCollidedWithCharacter(bool collided);
    // Between the local space of the movement's turning body and world space.
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    // The inverse of TransformPoint, with the same choice of transform, so a point converted there
    // and back returns to its place.
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Called at the end of Initialize, when the movement already knows this character.
    virtual void OnInitialized() {}

private:
    void SwitchParts(bool enabled);

    NonAllocEvent<eng::Object*> _logicBecameEnabled;
    NonAllocEvent<eng::Object*> _logicBecameDisabled;
    // True only while SwitchParts sets the component's own enabled state, which keeps the
    // callbacks from starting a second switch.
    bool _switching = false;
};
