#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// A boss turning to face a point, its height ignored.
class BossTurn {
public:
    BossTurn() = delete;

    // The turn of `body` toward `target` over `duration`, or null when they stand at one spot.
    static eng::TweenPtr Toward(eng::Transform& body, const glm::vec3& target, float duration);
};
