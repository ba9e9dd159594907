/*
 * Computes how much each child of a blend tree counts at a parameter point, either between two
 * neighbours on a line or by inverse squared distance in the plane.
 */
#include "engine/anim/BlendTree.h"

#include <glm/geometric.hpp>

namespace eng {

void BlendTree::Weights(float x, float y, std::vector<float>& weights) const {
    weights.assign(Children.size(), 0.0f);
    if (Children.empty()) return;
    if (Type == BlendType::Simple1D) {
        // The nearest child at or below x and the nearest above it share the weight.
        int below = -1, above = -1;
        for (std::size_t i = 0; i < Children.size(); ++i) {
            const float p = Children[i].Position.x;
            // The strict comparison keeps the first of several children at the same position.
            if (p <= x && (below < 0 || p > Children[static_cast<std::size_t>(below)].Position.x))
                below = static_cast<int>(i);
            if (p > x && (above < 0 || p < Children[static_cast<std::size_t>(above)].Position.x))
                above = static_cast<int>(i);
        }
        if (below < 0) {
            weights[static_cast<std::size_t>(above)] = 1.0f;
        } else if (above < 0) {
            weights[static_cast<std::size_t>(below)] = 1.0f;
        } else {
            const float a = Children[static_cast<std::size_t>(below)].Position.x;
            const float b = Children[static_cast<std::size_t>(above)].Position.x;
            // Since a <= x < b, the divisor is above zero. Children at 0 and 2 with x = 0.5 give t
            // = 0.25, so weights 0.75 and 0.25.
            const float t = (x - a) / (b - a);
            weights[static_cast<std::size_t>(below)] = 1.0f - t;
            weights[static_cast<std::size_t>(above)] = t;
        }
        return;
    }
    const glm::vec2 point(x, y);
    float total = 0.0f;
    for (std::size_t i = 0; i < Children.size(); ++i) {
        const glm::vec2 d = point - Children[i].Position;
        const float distanceSquared = glm::dot(d, d);
        // Avoids dividing by zero; the reassignment wipes the raw weights already stored for
        // earlier children.
        if (distanceSquared < 1e-10f) {
            weights.assign(Children.size(), 0.0f);
            weights[i] = 1.0f;
            return;
        }
        // Distances 1 and 2 give 1 and 0.25, which the total of 1.25 scales to 0.8 and 0.2.
        weights[i] = 1.0f / distanceSquared;
        total += weights[i];
    }
    for (float& w : weights) w /= total;
}

}  // namespace eng
