#pragma once

namespace Quantle::ProceduralEasing::Springs {

// One followed value moved by a damped spring toward a target. Works without Init, from rest at
// the value type's zero.
template <typename T>
class SpringBaseHandler {
public:
    virtual ~SpringBaseHandler() = default;

    // "Spring params": angular frequency in radians per second (no 2 pi factor), damping ratio,
    // and the calm threshold on the size of the velocity.
    float frequency = 15.0f;
    float damping = 0.35f;
    float epsilon = 0.001f;

    T Value{};
    T velocity{};
    T Target{};

    // True once the value has (nearly) stopped moving.
    virtual bool IsCalm() const = 0;

    // One spring step of Value and velocity toward `target`; returns the new value. The target is
    // not stored.
    virtual T Update(T target, float deltaTime) = 0;

    const T& Velocity() const { return velocity; }

    // Restarts at rest on `initialValue`, heading for `targetValue`.
    void Init(T initialValue, T targetValue) {
        Value = initialValue;
        Target = targetValue;
        velocity = T{};
    }

    // Moves the value; velocity and target are kept.
    void Init(T initialValue) { Value = initialValue; }

    void SetTarget(T target) { Target = target; }

    // One step toward the stored target.
    T Update(float deltaTime) { return Update(Target, deltaTime); }
};

}  // namespace Quantle::ProceduralEasing::Springs
