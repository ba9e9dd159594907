#pragma once

class MovementData;

// The speed ramp of a mover: a value in [0, 1] eased linearly toward its target.
class MovementAcceleration {
public:
    static constexpr float MaxMultiplier = 1.0f;
    static constexpr float MinMultiplier = 0.0f;

    MovementAcceleration(const MovementData* normalMovementData, const MovementData* sprintMovementData);

    // Ramps up to 1 over the part of the acceleration time still missing; false when already heading there.
    bool TryStartAcceleration();
    // Ramps down to 0 over the whole deceleration time; false when already heading there.
    bool TryStartDeceleration(bool isSprinting);
    // Ramps to `targetMultiplier` over |target - value| x `timeToReachTarget`; false for the current target.
    bool SetTargetMultiplier(float targetMultiplier, float timeToReachTarget);
    void UpdateAcceleration(float deltaTime);

    float SpeedMultiplier() const { return _speedMultiplier; }
    bool IsZero() const { return _speedMultiplier == MinMultiplier; }
    bool IsFullSpeed() const { return _speedMultiplier == MaxMultiplier; }
    float TargetMultiplier() const { return _targetMultiplier; }

private:
    void Start(float target, float duration);

    const MovementData* _normalMovementData;
    const MovementData* _sprintMovementData;
    float _speedMultiplier = 0.0f;
    float _startMultiplyer = 0.0f;
    float _targetMultiplier = 0.0f;
    float _timeToReachTarget = 0.0f;
    float _passedTime = 0.0f;
};
