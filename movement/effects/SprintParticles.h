#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterDirectionMovement;
class CharacterMovementBase;

// A burst behind the character when it starts to sprint.
class SprintParticles : public eng::Component {
public:
    eng::Ref<CharacterDirectionMovement> _directionMovement;
    eng::Ref<eng::ParticleSystem> _particles;

    void Start() override;
    void OnSprintStarted(CharacterMovementBase* movementSender);
};
