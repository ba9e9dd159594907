#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Quantle::ProceduralEasing::Dynamics {

// A second-order system that follows a moving target x: f is the speed of reaction in hertz,
// z the damping and r the initial response. All arithmetic goes through the virtual operations
// so that one Update serves every value type.
template <typename T>
class SecondOrderDynamics {
public:
    // Share of the stability limit that one sub-step may use.
    static constexpr float CritSafeParam = 0.8f;
    // Most sub-steps one update runs; past it the sub-steps grow and the system is stiffened so
    // that they stay stable.
    static constexpr int MAX_SUB_STEPS = 32;

    virtual ~SecondOrderDynamics() = default;

    // True when the output's speed is below `epsilon`.
    virtual bool IsCalm(float epsilon) const = 0;
    virtual T VectorZero() const = 0;
    virtual T VectorOne() const = 0;
    // The terms summed in order, starting from zero.
    virtual T Add(std::initializer_list<T> terms) const = 0;
    virtual T Subtract(T a, T b) const = 0;
    // Component by component.
    virtual T Divide(T a, T b) const = 0;
    virtual T Multiply(float a, T b) const = 0;
    // True when every component is exactly 0.
    virtual bool IsDefault(T value) const = 0;

    // Advances by `deltaTime` toward target `x` moving at `xd`; a zero `xd` asks for the
    // velocity to be estimated from the previous estimating update. Returns the output.
    T Update(float deltaTime, T x, T xd) {
        if (IsDefault(xd)) {
            xd = Divide(Subtract(x, xp), Multiply(deltaTime, VectorOne()));
            xp = x;
        }
        // A step of no time, or of no finite time, moves nothing.
        if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime) || !(tCrit > 0.0f)) return y;

        const float steps = std::ceil(deltaTime / tCrit);
        const int count =
            steps < static_cast<float>(MAX_SUB_STEPS) ? std::max(1, static_cast<int>(steps)) : MAX_SUB_STEPS;
        const float h = deltaTime / static_cast<float>(count);
        // Within the limit k2 is used as it is; a capped, longer sub-step needs a stiffer k2 to stay stable.
        const float k2Stable = h <= tCrit ? k2 : std::max({k2, h * h / 2.0f + h * k1 / 2.0f, h * k1});
        for (int i = 0; i < count; ++i) {
            y = Add({y, Multiply(h, yd)});
            const T force = Subtract(Subtract(Add({x, Multiply(k3, xd)}), y), Multiply(k1, yd));
            yd = Add({yd, Divide(Multiply(h, force), Multiply(k2Stable, VectorOne()))});
        }
        return y;
    }

    const T& Xp() const { return xp; }
    const T& Y() const { return y; }
    const T& Yd() const { return yd; }
    float K1() const { return k1; }
    float K2() const { return k2; }
    float K3() const { return k3; }
    float TCrit() const { return tCrit; }

protected:
    // Starts at rest on x0.
    SecondOrderDynamics(float f, float z, float r, T x0) : xp(x0), y(x0), yd(0.0f) {
        constexpr float PI = 3.1415927f;
        constexpr float TWO_PI = 6.2831855f;
        k1 = z / (PI * f);
        k2 = 1.0f / ((TWO_PI * f) * (TWO_PI * f));
        k3 = r * z / (TWO_PI * f);
        // The safety share scales the root alone; from a damping of 4/3 up that leaves no
        // positive step, so there the share scales the whole stability limit and a heavily
        // damped preset still moves.
        const float root = std::sqrt(4.0f * k2 + k1 * k1);
        tCrit = CritSafeParam * root - k1;
        if (!(tCrit > 0.0f)) tCrit = CritSafeParam * (root - k1);
    }

    T xp;
    T y;
    T yd;
    float k1 = 0.0f;
    float k2 = 0.0f;
    float k3 = 0.0f;
    float tCrit = 0.0f;
};

}  // namespace Quantle::ProceduralEasing::Dynamics
