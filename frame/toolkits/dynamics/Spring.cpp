/*
 * Advances damped springs by the closed-form solution of their motion. A step first turns the time
 * step, frequency and damping into four coefficients, then applies them to a value's offset from
 * its equilibrium and to its velocity. The vector and quaternion overloads compute the
 * coefficients once and share them among the components. No state is held here: the caller owns
 * position and velocity and passes both back in for the next step.
 */
#include "frame/toolkits/dynamics/Spring.h"

#include <algorithm>
#include <cmath>

namespace Quantle::ProceduralEasing::Springs {

namespace {

// Serves as the frequency below which a spring does nothing and as the half-width of the band
// around a damping of 1 that counts as critical. Outside that band zb and alpha are not zero, so
// dividing by them is defined.
constexpr float EPSILON = 0.0001f;

// N must not exceed the number of components in V, which is indexed from 0 to N - 1.
template <typename V, int N>
void CalcComponents(V& position, V& velocity, const V& equilibrium, float deltaTime, float angularFrequency,
                    float dampingRatio) {
    const Spring::DampedSpringMotionParams parameters =
        Spring::CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio);
    for (int i = 0; i < N; ++i) {
        Spring::UpdateDampedSpringMotion(position[i], velocity[i], equilibrium[i], parameters);
    }
}

}  // namespace

Spring::DampedSpringMotionParams Spring::CalcDampedSpringMotionParams(float deltaTime, float angularFrequency,
                                                                      float dampingRatio) {
    DampedSpringMotionParams result;
    const float dt = deltaTime;
    const float omega = std::max(angularFrequency, 0.0f);
    if (omega < EPSILON) return result;
    const float zeta = std::max(dampingRatio, 0.0f);

    if (zeta > 1.0f + EPSILON) {
        // Overdamped: the motion is a sum of two decays with the negative rates z1 and z2. With
        // omega 10 and zeta 1.25, za is -12.5 and zb is 7.5, giving rates of -20 and -5 per
        // second; the slower one, z2, governs the tail.
        const float za = -omega * zeta;
        const float zb = omega * std::sqrt(zeta * zeta - 1.0f);
        const float z1 = za - zb;
        const float z2 = za + zb;
        const float e1 = std::exp(z1 * dt);
        const float e2 = std::exp(z2 * dt);
        const float invTwoZb = 1.0f / (2.0f * zb);
        const float e1OverTwoZb = e1 * invTwoZb;
        const float e2OverTwoZb = e2 * invTwoZb;
        const float z1e1OverTwoZb = z1 * e1OverTwoZb;
        const float z2e2OverTwoZb = z2 * e2OverTwoZb;
        result.posPosCoef = e1OverTwoZb * z2 - z2e2OverTwoZb + e2;
        result.posVelCoef = e2OverTwoZb - e1OverTwoZb;
        result.velPosCoef = (z1e1OverTwoZb - z2e2OverTwoZb + e2) * z2;
        result.velVelCoef = z2e2OverTwoZb - z1e1OverTwoZb;
    } else if (zeta < 1.0f - EPSILON) {
        // Underdamped: an oscillation at alpha, inside an envelope that decays at omegaZeta. With
        // omega 10 and zeta 0.6 the envelope rate is 6 per second and alpha is 8 radians per
        // second. With zeta 0 the envelope stays at 1 and the swing never dies down.
        const float omegaZeta = omega * zeta;
        const float alpha = omega * std::sqrt(1.0f - zeta * zeta);
        const float expTerm = std::exp(-omegaZeta * dt);
        const float cosTerm = std::cos(alpha * dt);
        const float sinTerm = std::sin(alpha * dt);
        const float invAlpha = 1.0f / alpha;
        const float expSin = expTerm * sinTerm;
        const float expCos = expTerm * cosTerm;
        const float expOmegaZetaSinOverAlpha = expTerm * omegaZeta * sinTerm * invAlpha;
        result.posPosCoef = expCos + expOmegaZetaSinOverAlpha;
        result.posVelCoef = expSin * invAlpha;
        result.velPosCoef = -expSin * alpha - omegaZeta * expOmegaZetaSinOverAlpha;
        result.velVelCoef = expCos - expOmegaZetaSinOverAlpha;
    } else {
        // Critical: both decay rates merge into -omega, so the limit form with dt * exp replaces
        // the division by their difference. With omega 10 and dt 0.1, expTerm and timeExpFreq are
        // both about 0.368, so a resting offset of 1 shrinks to about 0.736.
        const float expTerm = std::exp(-omega * dt);
        const float timeExp = dt * expTerm;
        const float timeExpFreq = timeExp * omega;
        result.posPosCoef = timeExpFreq + expTerm;
        result.posVelCoef = timeExp;
        result.velPosCoef = -omega * timeExpFreq;
        result.velVelCoef = expTerm - timeExpFreq;
    }
    return result;
}

void Spring::UpdateDampedSpringMotion(float& pPos, float& pVel, float equilibriumPos,
                                      const DampedSpringMotionParams& parameters) {
    // Both old values are saved first, because each new value depends on both and pPos is
    // overwritten before pVel is computed.
    const float oldPos = pPos - equilibriumPos;
    const float oldVel = pVel;
    pPos = oldPos * parameters.posPosCoef + oldVel * parameters.posVelCoef + equilibriumPos;
    pVel = oldPos * parameters.velPosCoef + oldVel * parameters.velVelCoef;
}

void Spring::Calc(float& position, float& velocity, float equilibriumPosition, float deltaTime,
                  float angularFrequency, float dampingRatio) {
    UpdateDampedSpringMotion(position, velocity, equilibriumPosition,
                             CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio));
}

void Spring::Calc(glm::vec2& position, glm::vec2& velocity, const glm::vec2& equilibriumPosition,
                  float deltaTime, float angularFrequency, float dampingRatio) {
    CalcComponents<glm::vec2, 2>(position, velocity, equilibriumPosition, deltaTime, angularFrequency,
                                 dampingRatio);
}

void Spring::Calc(glm::vec3& position, glm::vec3& velocity, const glm::vec3& equilibriumPosition,
                  float deltaTime, float angularFrequency, float dampingRatio) {
    CalcComponents<glm::vec3, 3>(position, velocity, equilibriumPosition, deltaTime, angularFrequency,
                                 dampingRatio);
}

void Spring::Calc(glm::vec4& position, glm::vec4& velocity, const glm::vec4& equilibriumPosition,
                  float deltaTime, float angularFrequency, float dampingRatio) {
    CalcComponents<glm::vec4, 4>(position, velocity, equilibriumPosition, deltaTime, angularFrequency,
                                 dampingRatio);
}

void Spring::Calc(glm::quat& position, glm::quat& velocity, const glm::quat& equilibriumPosition,
                  float deltaTime, float angularFrequency, float dampingRatio) {
    // The result is not normalized; a caller that needs a unit rotation has to normalize it.
    const DampedSpringMotionParams parameters =
        CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio);
    UpdateDampedSpringMotion(position.x, velocity.x, equilibriumPosition.x, parameters);
    UpdateDampedSpringMotion(position.y, velocity.y, equilibriumPosition.y, parameters);
    UpdateDampedSpringMotion(position.z, velocity.z, equilibriumPosition.z, parameters);
    UpdateDampedSpringMotion(position.w, velocity.w, equilibriumPosition.w, parameters);
}

}  // namespace Quantle::ProceduralEasing::Springs
