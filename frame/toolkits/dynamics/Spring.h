#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quantle::ProceduralEasing::Springs {

// Exact closed-form step of a damped harmonic oscillator. The step costs the same whatever
// the time step is, so a spring never blows up on a long frame.
class Spring {
public:
    Spring() = delete;

    // Maps (offset from the equilibrium, velocity) at the start of a step to the same pair at its end.
    struct DampedSpringMotionParams {
        float posPosCoef = 1.0f;
        float posVelCoef = 0.0f;
        float velPosCoef = 0.0f;
        float velVelCoef = 1.0f;
    };

    // Coefficients for one step of `deltaTime` seconds; the angular frequency is in radians per
    // second. A frequency below 0.0001 gives the identity (nothing moves); a negative damping
    // ratio counts as 0.
    static DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency,
                                                                 float dampingRatio);

    // Applies ready-made coefficients to one value, so one set can serve many springs.
    static void UpdateDampedSpringMotion(float& pPos, float& pVel, float equilibriumPos,
                                         const DampedSpringMotionParams& parameters);

    // One step of every component toward the same component of the equilibrium.
    static void Calc(float& position, float& velocity, float equilibriumPosition, float deltaTime,
                     float angularFrequency, float dampingRatio);
    static void Calc(glm::vec2& position, glm::vec2& velocity, const glm::vec2& equilibriumPosition,
                     float deltaTime, float angularFrequency, float dampingRatio);
    static void Calc(glm::vec3& position, glm::vec3& velocity, const glm::vec3& equilibriumPosition,
                     float deltaTime, float angularFrequency, float dampingRatio);
    static void Calc(glm::vec4& position, glm::vec4& velocity, const glm::vec4& equilibriumPosition,
                     float deltaTime, float angularFrequency, float dampingRatio);
    // x, y, z and w move as four independent values.
    static void Calc(glm::quat& position, glm::quat& velocity, const glm::quat& equilibriumPosition,
                     float deltaTime, float angularFrequency, float dampingRatio);
};

}  // namespace Quantle::ProceduralEasing::Springs
