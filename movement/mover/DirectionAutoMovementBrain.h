/*
 * Declares an automatic walk that its owner drives: Initialize once, SetTarget for each
 * destination, then UpdateMovement with the elapsed time. Steps leave through the callback, while
 * teleports and facing go straight to the mover.
 */
#pragma once

#include <functional>
#include <glm/vec3.hpp>

class CharacterDirectionMovement;

// Walks a mover to a point and turns it to a wanted facing, easing in over the last two units.
class DirectionAutoMovementBrain {
public:
    using PerformMoveAction = std::function<void(const glm::vec3& direction, float speed, float deltaTime,
                                                 bool preventVerySmallMovement)>;

    // Full speed applies from this distance outward; it is a divisor, so it must stay above zero.
    float _minDistanceToStartWalk = 2.0f;
    // Also the arrival radius used by IsStandingAt.
    float _minDistanceToTeleport = 0.1f;
    float _minAngleToMatchDirections = 1.0f;  // degrees

    void Initialize(CharacterDirectionMovement* directionMovement, PerformMoveAction performMove);
    void SetTarget(const glm::vec3& targetPosition, const glm::vec3& targetForwardRotation);
    void UpdateMovement(float deltaTime);
    bool IsStandingAt(const glm::vec3& position) const;
    bool IsStandingAtAndFacing(const glm::vec3& position, const glm::vec3& targetForwardRotation) const;
    float CalculateSpeedBasedOnDistacne(float distance) const;

private:
    CharacterDirectionMovement* _directionMovement = nullptr;
    PerformMoveAction _performMoveActionInternal;
    glm::vec3 _targetPosition{0.0f};
    glm::vec3 _targetForwardRotation{0.0f, 0.0f, 1.0f};
};
