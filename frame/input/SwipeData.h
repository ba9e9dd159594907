/*
 * Bundles a swipe's end points with its direction, None when nothing matched.
 */
#pragma once

#include <glm/vec2.hpp>

#include "frame/input/SwipeDirection.h"

// One classified swipe.
struct SwipeData {
    glm::vec2 StartPosition{0.0f};
    glm::vec2 EndPosition{0.0f};
    SwipeDirection Direction = SwipeDirection::None;
};
