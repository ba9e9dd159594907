#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {
class Transform;
}

// Small math the movers evaluate every frame: remapping, ground-plane angles, a cheap arc tangent.
class MathExtensions {
public:
    static constexpr float MIN_T = 0.0f;
    static constexpr float MAX_T = 1.0f;
    static constexpr float MIN_DOT = -1.0f;
    static constexpr float MAX_DOT = 1.0f;

    // True when the shared uniform value in [0, 1] is above one half.
    static bool RandomBool();
    // A dot product from [-1, 1] to [0, 1].
    static float NormalizeDotProduct(float dot) { return (dot + 1.0f) * 0.5f; }
    // Linear and unclamped; in1 must differ from in2.
    static float Remap(float value, float in1, float in2, float out1, float out2) {
        return (value - in1) * (out2 - out1) / (in2 - in1) + out1;
    }
    // A cubic approximation of atan2 in radians (no library call); (0, 0) gives about pi/2.
    static float FastAtan2(float y, float x);
    // Signed angle in degrees from `oldDirection` to `newDirection` in the ground plane (y ignored).
    static float AngleDifferenceXZ(const glm::vec3& oldDirection, const glm::vec3& newDirection);
    // Which way to turn from `current` to `target` (degrees): 0 inside the dead zone on the side where
    // current is past target, else 1 or -1.
    static int GetDirectionForAngle(float current, float target, float threshold);
    // (cos a, 0, sin a).
    static glm::vec3 AngleRadToDirectionXZ(float angleInRad);
    static glm::quat WorldRotationToLocal(const glm::quat& worldRotation, const glm::quat& parentRotation);
    static glm::quat WorldRotationToLocal(const glm::quat& worldRotation, const eng::Transform& parent);
    static glm::quat LocalToWorldRotation(const glm::quat& localRotation, const glm::quat& parentRotation);
    static glm::quat LocalToWorldRotation(const glm::quat& localRotation, const eng::Transform& parent);
};
