/*
 * Moves a point from the position read at Startup to a fixed end, adding vertical hops, and passes
 * it to the setter on each Render. Startup must come first, as it supplies the start.
 */
#include "engine/tween/JumpTween.h"

#include <cmath>
#include <utility>

namespace eng {

JumpTween::JumpTween(Getter getter, Setter setter, const glm::vec3& end, float power, int jumps,
                     float duration)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _power(power),
      _jumps(jumps < 1 ? 1 : jumps) {}

void JumpTween::Startup() {
    _start = _getter();
}

void JumpTween::Render(float, float fullPosition) {
    int loop = 0;
    const float t = NormalisedAt(fullPosition, loop);
    const float k = Evaluate(t);
    glm::vec3 position = _start + (_end - _start) * k;
    // One parabola per jump over linear time, so the hops keep their rhythm whatever the ease.
    const float hop = t * static_cast<float>(_jumps);
    const float phase = hop - std::floor(hop);
    // The arc peaks at `_power` when phase is 0.5: with two jumps, at t = 0.25 and 0.75.
    if (t < 1.0f) position.y += _power * 4.0f * phase * (1.0f - phase);
    _setter(position);
}

void JumpTween::Release() {
    Tween::Release();
    // With both callbacks dropped, neither Startup nor Render may run again.
    _getter = nullptr;
    _setter = nullptr;
}

}  // namespace eng
