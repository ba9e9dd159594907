/*
 * Holds the settings of a smoke trail that follows speed: a speed fraction of 0 selects the min
 * values, 1 the max values.
 */
#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterDirectionMovement;

// Scales a smoke trail's emission and particle size with the movement's speed.
class MovementSmoke : public eng::Component {
public:
    static constexpr float DEFAULT_MULTIPLIER = 1.0f;

    eng::Ref<eng::ParticleSystem> _particles;
    eng::Ref<CharacterDirectionMovement> _movement;
    float _minSpeedEmission = 0.1f;
    float _maxSpeedEmission = 0.5f;
    float _sprintMultiplier = 2.0f;
    // In both ranges x and y are the two ends of the start size, each blended separately.
    glm::vec2 _minSpeedSizeRange{0.1f, 0.3f};
    glm::vec2 _maxSpeedSizeRange{0.3f, 1.0f};

    void LateUpdate() override;
    void UpdateEmission(float t, float multiplier);
    void UpdateStartSize(float t);
};
