#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

// Points of a figure eight (the lemniscate of Bernoulli) for the drag hint's hand.
class BernoulliLemniscate {
public:
    static constexpr float maxRotateAngle = 6.21f;
    static constexpr float accuracy = 0.1f;

    // 63 points from t = 0 to 6.2 around `center` (its z ignored), half-width sqrt(2) * distance.
    std::vector<glm::vec2> GeneratePoint(glm::vec3 center, float distanceFromFocusToCenter) const;
};
