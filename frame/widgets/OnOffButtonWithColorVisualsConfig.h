/*
 * Pairs a container with a background tint for each toggle state; tints default to white.
 */
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct OnOffButtonWithColorVisualsConfig {
    eng::Ref<eng::Transform> ActiveContainer;
    glm::vec4 ActiveColor{1.0f};
    eng::Ref<eng::Transform> PassiveContainer;
    glm::vec4 PassiveColor{1.0f};
};
