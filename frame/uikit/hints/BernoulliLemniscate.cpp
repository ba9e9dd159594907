#include "frame/uikit/hints/BernoulliLemniscate.h"

#include <cmath>

std::vector<glm::vec2> BernoulliLemniscate::GeneratePoint(glm::vec3 center,
                                                          float distanceFromFocusToCenter) const {
    std::vector<glm::vec2> points;
    // The parameter is stepped in single precision, which is what gives 63 points.
    for (float t = 0.0f; t < maxRotateAngle; t += accuracy) {
        const float s = std::sin(t);
        const float c = std::cos(t);
        const float k = 1.4142135f * distanceFromFocusToCenter * c / (1.0f + s * s);
        points.emplace_back(center.x + k, center.y + k * s);
    }
    return points;
}
