#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

/// Shakes a vector value (a scale, a position) around its start value and returns to it exactly.
/// The shake visits `vibrato` random offsets per second of at most `strength` per axis, each
/// turning at most `randomness` degrees away from the opposite of the last; with `fadeOut` they
/// shrink to nothing towards the end. Runs on linear time unless an ease is set.
class ShakeTween : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    /// A shake of the getter's value; `seed` makes the offsets repeatable.
    ShakeTween(Getter getter, Setter setter, float duration, const glm::vec3& strength, int vibrato,
               float randomness, bool fadeOut, std::uint32_t seed);

protected:
    void Startup() override;
    void Render(float previousFullPosition, float fullPosition) override;
    void Release() override;

private:
    Getter _getter;
    Setter _setter;
    glm::vec3 _start{0.0f};
    glm::vec3 _strength{0.0f};
    int _vibrato = 10;
    float _randomness = 90.0f;
    bool _fadeOut = true;
    std::uint32_t _seed = 0;
    std::vector<glm::vec3> _points;
};

}  // namespace eng
