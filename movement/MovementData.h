#pragma once

// The movement tuning of a character. The authored speeds stay as loaded; the two run-time speeds
// are what the mover reads and are rewritten at every level start.
class MovementData {
public:
    float _forwardMoveSpeed = 6.0f;
    float _backwardMoveSpeed = 4.0f;
    float _minMoveDistance = 0.6f;  // a started move covers at least this much before stopping
    float _accelerationTime = 0.3f;
    float _decelerationTime = 0.5f;
    float _rotateSpeed = 100.0f;        // turn rate factor at full forward speed
    float _rotateSpeedStanding = 3.0f;  // turn rate factor at speed 0
    float _gravityForce = -10.0f;
    float _groundedGravityForce = -0.1f;

    float Original_ForwardMoveSpeed() const { return _forwardMoveSpeed; }
    float Original_BackwardMoveSpeed() const { return _backwardMoveSpeed; }
    float MinMoveDistance() const { return _minMoveDistance; }
    float AccelerationTime() const { return _accelerationTime; }
    float DecelerationTime() const { return _decelerationTime; }
    float RotateSpeed() const { return _rotateSpeed; }
    float RotateSpeedStanding() const { return _rotateSpeedStanding; }
    float GravityForce() const { return _gravityForce; }
    float GroundedGravityForce() const { return _groundedGravityForce; }
    float ForwardMoveSpeed() const { return _cachedMoveSpeed_Front; }
    float BackwardMoveSpeed() const { return _cachedMoveSpeed_Back; }

    // Writes the two run-time speeds and nothing else.
    void SetCorrectMoveSpeed(float targetMoveSpeed_Front, float targetMoveSpeed_Back) {
        _cachedMoveSpeed_Front = targetMoveSpeed_Front;
        _cachedMoveSpeed_Back = targetMoveSpeed_Back;
    }

private:
    float _cachedMoveSpeed_Front = 0.0f;  // not part of the asset's stored form
    float _cachedMoveSpeed_Back = 0.0f;

public:
    template <typename F>
    static void DescribeFields(F& field) {
        field("_forwardMoveSpeed", &MovementData::_forwardMoveSpeed);
        field("_backwardMoveSpeed", &MovementData::_backwardMoveSpeed);
        field("_minMoveDistance", &MovementData::_minMoveDistance);
        field("_accelerationTime", &MovementData::_accelerationTime);
        field("_decelerationTime", &MovementData::_decelerationTime);
        field("_rotateSpeed", &MovementData::_rotateSpeed);
        field("_rotateSpeedStanding", &MovementData::_rotateSpeedStanding);
        field("_gravityForce", &MovementData::_gravityForce);
        field("_groundedGravityForce", &MovementData::_groundedGravityForce);
    }
};
