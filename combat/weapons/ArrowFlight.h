#pragma once

#include <glm/vec3.hpp>

// One leg of an arrow's flight: a straight line from where it started to the target point's position of this
// frame, so a moving target is followed; the arrow does not steer. Paused legs hold still.
class ArrowFlight {
public:
    void Launch(const glm::vec3& startPoint, float duration);
    // Advances by the frame time towards `targetPoint`; returns true on the frame the leg arrives.
    bool Advance(float deltaTime, const glm::vec3& targetPoint);

    void SetFlying(bool flying) { _isFlying = flying; }
    bool IsFlying() const { return _isFlying; }
    const glm::vec3& Position() const { return _position; }
    float TimeSpent() const { return _timeFlySpend; }

private:
    glm::vec3 _startPoint{0.0f};
    glm::vec3 _position{0.0f};
    float _timeFlySpend = 0.0f;
    float _flyDuration = 0.0f;
    bool _isFlying = false;
};
