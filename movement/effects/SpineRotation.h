#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "movement/effects/BoneRotation.h"
#include "movement/effects/ICharacterDataUser.h"
#include "movement/effects/StopAnimation.h"

class CharacterMovementBase;

// Pitches a spine bone with the slope of the motion and adds the stop lean of a direction movement.
class SpineRotation : public eng::Component, public ICharacterDataUser {
public:
    BoneRotation _spineBoneRotation;
    StopAnimation _stopAnimation;

    void SetNewCharacter(Character* character) override;
    void Initialize() override;
    // The signed pitch of a motion: down a slope while grounded counts negative.
    static float PitchAngle(const glm::vec3& positionDelta, bool grounded);
    bool StopAnimationInitialized() const { return _stopAnimationInitialized; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eng::Ref<CharacterMovementBase> _characterMovement;
    bool _stopAnimationInitialized = false;
};
