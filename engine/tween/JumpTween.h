#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace eng {

/// Moves a position to an end point while hopping: `jumps` arcs of height `power` on the y axis,
/// on top of the eased straight move. Lands exactly on the end point.
class JumpTween : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    /// A jump from the getter's value to `end`; `jumps` below 1 is taken as 1.
    JumpTween(Getter getter, Setter setter, const glm::vec3& end, float power, int jumps, float duration);

protected:
    void Startup() override;
    void Render(float previousFullPosition, float fullPosition) override;
    void Release() override;

private:
    Getter _getter;
    Setter _setter;
    glm::vec3 _start{0.0f};
    glm::vec3 _end{0.0f};
    float _power = 0.0f;
    int _jumps = 1;
};

}  // namespace eng
