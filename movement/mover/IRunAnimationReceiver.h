#pragma once

// Receives the mover's body-relative speed every frame (the hero's run animation).
class IRunAnimationReceiver {
public:
    virtual ~IRunAnimationReceiver() = default;
    // Forward and sideways speed relative to the body, as fractions of the forward speed.
    virtual void UpdateRunAnimationStatus(float moveValue, float strafe) = 0;
};
