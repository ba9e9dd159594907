/*
 * Makes smoke denser and larger as the character speeds up. LateUpdate reduces the movement to one
 * fraction from 0 to 1, which both update methods use to blend between their slow and fast
 * settings.
 */
#include "movement/effects/MovementSmoke.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "movement/mover/CharacterDirectionMovement.h"

void MovementSmoke::LateUpdate() {
    CharacterDirectionMovement* movement = _movement.Get();
    if (movement == nullptr) return;
    const float t =
        std::clamp(glm::length(movement->MoveDirection()) * movement->AccelerationMultiplier(), 0.0f, 1.0f);
    UpdateEmission(t, movement->IsSprinting() ? _sprintMultiplier : DEFAULT_MULTIPLIER);
    UpdateStartSize(t);
}

// With the default settings, t = 0.5 gives 0.1 + 0.5 * 0.4 = 0.3, and a multiplier of 2 makes it
// 0.6.
void MovementSmoke::UpdateEmission(float t, float multiplier) {
    if (eng::ParticleSystem* particles = _particles.Get())
        particles->RateOverDistance =
            (_minSpeedEmission + t * (_maxSpeedEmission - _minSpeedEmission)) * multiplier;
}

void MovementSmoke::UpdateStartSize(float t) {
    eng::ParticleSystem* particles = _particles.Get();
    if (particles == nullptr) return;
    particles->SetStartSizeRange(_minSpeedSizeRange.x + t * (_maxSpeedSizeRange.x - _minSpeedSizeRange.x),
                                 _minSpeedSizeRange.y + t * (_maxSpeedSizeRange.y - _minSpeedSizeRange.y));
}
