/*
 * Shakes a vector along a chain of random offsets laid out once at startup. Startup reads the
 * start value and fills the points from the seed, with zero offsets at both ends. Render then maps
 * eased time onto that chain and blends between neighbouring points, so each loop replays the same
 * shake.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <random>
#include <utility>

namespace eng {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, const glm::vec3& strength, int vibrato,
                       float randomness, bool fadeOut, std::uint32_t seed)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _strength(strength),
      _vibrato(vibrato < 1 ? 1 : vibrato),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)),
      _fadeOut(fadeOut),
      _seed(seed) {
    SetEase(Ease::Linear);
}

void ShakeTween::Startup() {
    _start = _getter();
    // At least 2 segments, so one real offset lies between the zero ends; vibrato 10 over 0.5
    // seconds gives 5 segments and 6 points.
    const int count =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(_vibrato) * Duration(false))));
    std::mt19937 random(_seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> turn(-_randomness, _randomness);

    _points.assign(static_cast<std::size_t>(count) + 1, glm::vec3(0.0f));
    // The small addition keeps normalize from dividing by zero when all three draws are 0.
    glm::vec3 direction =
        glm::normalize(glm::vec3(unit(random), unit(random), unit(random)) + glm::vec3(1e-4f));
    for (int i = 0; i < count; ++i) {
        const float decay = _fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        _points[static_cast<std::size_t>(i)] = direction * _strength * decay;
        // Next offset: roughly opposite, turned by up to `randomness` degrees about a random axis.
        const glm::vec3 axis =
            glm::normalize(glm::vec3(unit(random), unit(random), unit(random)) + glm::vec3(1e-4f));
        const float angle = turn(random) * std::numbers::pi_v<float> / 180.0f;
        direction = glm::angleAxis(angle, axis) * -direction;
    }
    _points[0] = glm::vec3(0.0f);                                // starts where the value was
    _points[static_cast<std::size_t>(count)] = glm::vec3(0.0f);  // and ends there exactly
}

void ShakeTween::Render(float, float fullPosition) {
    int loop = 0;
    // An ease may overshoot [0, 1], which would index outside the points.
    const float t = std::clamp(Evaluate(NormalisedAt(fullPosition, loop)), 0.0f, 1.0f);
    const float segments = static_cast<float>(_points.size() - 1);
    const float at = t * segments;
    // At t = 1 this picks the last segment with f = 1, not a point past the end; t = 0.5 over 5
    // segments gives index 2 and f = 0.5.
    const std::size_t index = std::min(static_cast<std::size_t>(at), _points.size() - 2);
    const float f = at - static_cast<float>(index);
    _setter(_start + _points[index] + (_points[index + 1] - _points[index]) * f);
}

void ShakeTween::Release() {
    Tween::Release();
    _getter = nullptr;
    _setter = nullptr;
}

}  // namespace eng
