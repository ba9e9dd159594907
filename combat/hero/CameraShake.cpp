/*
 * Jitters the object around the local position recorded in Awake until the shake time runs out.
 * That position is written back on every idle update too, so a local move made by other code does
 * not last.
 */
#include "combat/hero/CameraShake.h"

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

glm::vec3 InsideUnitSphere() {
    // Points in the cube's corners, about half of all draws, are drawn again, which keeps the
    // directions even instead of favouring the diagonals.
    for (;;) {
        const glm::vec3 p(eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f),
                          eng::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

void CameraShake::Awake() {
    initialPosition = GetTransform().GetLocalPosition();
}

void CameraShake::Update() {
    if (currentShakeDuration > 0.0f) {
        GetTransform().SetLocalPosition(initialPosition + InsideUnitSphere() * shakeMagnitude);
        currentShakeDuration -= eng::Time::DeltaTime() * dampingSpeed;
    } else {
        currentShakeDuration = 0.0f;
        GetTransform().SetLocalPosition(initialPosition);
    }
}
