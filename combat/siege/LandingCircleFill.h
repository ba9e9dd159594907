#pragma once

#include "engine/tween/Tween.h"

namespace eng {
class Component;
class Transform;
}  // namespace eng

// The telegraph of a landing or a blast: the circle pops up and its fill grows over `seconds`. The
// fill's tween is the clock of what lands, so the level's pause holds it; without a fill to grow, a
// plain delay tied to `owner` keeps the time.
namespace LandingCircleFill {

inline constexpr float POP_DURATION = 0.1f;

eng::TweenPtr Start(eng::Transform* visuals, eng::Transform* fill, float seconds,
                    const eng::Component& owner);

}  // namespace LandingCircleFill
