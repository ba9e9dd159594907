#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>

namespace eng {

struct Sprite;

/// Paints sprites in code: a function gives the colour of a point (x, y) in [-1, 1] (y up; alpha 0
/// outside the picture), sampled a few times a pixel so edges stay smooth.
class SpritePainter {
public:
    using Painter = std::function<glm::vec4(float x, float y)>;

    /// Paints a width x height sprite with samples x samples points a pixel and registers it under
    /// `name` in the sprite library (with a nine-slice border when one is given).
    static const Sprite* Paint(const std::string& name, int width, int height, const Painter& painter,
                               int samples = 2, glm::vec4 border = glm::vec4(0.0f));
};

}  // namespace eng
