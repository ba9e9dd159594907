/*
 * Restarts a particle effect when the movement reports the start of a sprint, with the emitter
 * turned against the character's facing.
 */
#include "movement/effects/SprintParticles.h"

#include "engine/core/GameObject.h"
#include "movement/mover/CharacterDirectionMovement.h"

void SprintParticles::Start() {
    if (CharacterDirectionMovement* movement = _directionMovement.Get())
        movement->SprintingStarted.Add({this, &SprintParticles::OnSprintStarted});
}

void SprintParticles::OnSprintStarted(CharacterMovementBase* movementSender) {
    eng::ParticleSystem* particles = _particles.Get();
    if (particles == nullptr || movementSender == nullptr) return;
    particles->Stop(true, false);
    eng::Transform* mesh = movementSender->RotationMesh();
    const glm::vec3 forward = mesh ? mesh->Forward() : movementSender->GetTransform().Forward();
    eng::Transform& own = particles->GetTransform();
    // At (2, 0, 0) with forward (0, 0, 1) the emitter looks at (2, 0, -1), so it faces backward.
    own.LookAt(own.GetPosition() - forward);
    particles->Play(true);
}
