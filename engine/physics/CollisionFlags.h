#pragma once

#include <cstdint>

namespace eng {

/// Which sides of a character controller touched something during its last move (bits).
enum CollisionFlags : std::uint8_t {
    COLLIDED_NONE = 0,
    COLLIDED_SIDES = 1,
    COLLIDED_ABOVE = 2,
    COLLIDED_BELOW = 4,
};

}  // namespace eng
