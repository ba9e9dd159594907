#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace eng {

/// Critically damped smoothing toward a target: one step of `deltaTime` seconds, keeping `velocity`
/// between steps. Never overshoots: a step that would pass the target ends on it with zero velocity.
class SmoothDamp {
public:
    static float Step(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        if (smoothTime < 0.0001f) smoothTime = 0.0001f;
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = current - target;
        const float t = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * t) * e;
        float result = target + (change + t) * e;
        if ((target - current > 0.0f) == (result > target)) {
            result = target;
            velocity = 0.0f;
        }
        return result;
    }

    static glm::vec3 Step(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                          float smoothTime, float deltaTime) {
        if (smoothTime < 0.0001f) smoothTime = 0.0001f;
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const glm::vec3 change = current - target;
        const glm::vec3 t = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * t) * e;
        glm::vec3 result = target + (change + t) * e;
        if (glm::dot(target - current, result - target) > 0.0f) {
            result = target;
            velocity = glm::vec3(0.0f);
        }
        return result;
    }
};

}  // namespace eng
