/*
 * Stands in for character movement in animator tests: each query returns a public field or a
 * constant, and nothing is computed or advanced over time. A test writes the fields first and then
 * lets the code under test read them through the base class.
 */
#pragma once

#include <glm/vec3.hpp>

#include "movement/mover/CharacterMovementBase.h"

// A movement whose readings the test sets directly.
struct FakeMovement : CharacterMovementBase {
    bool Moving = false;
    bool Grounded = true;
    bool Sprinting = false;
    glm::vec3 Direction{0.0f};
    glm::vec3 Delta{0.0f};
    float Speed = 0.0f;

    bool IsMoving() const override { return Moving; }
    bool IsGrounded() const override { return Grounded; }
    glm::vec3 MoveDirection() const override { return Direction; }
    glm::vec3 PositionDelta() const override { return Delta; }
    bool IsSprinting() const override { return Sprinting; }
    bool InAutoMovingMode() const override { return false; }
    float LastFrameSpeed() const override { return Speed; }
    void MoveTo(const glm::vec3&, const glm::vec3&) override {}
    void SetTargetRotation(const glm::vec3&) override {}
    bool IsStandingAtAndFacing(const glm::vec3&, const glm::vec3&) const override { return false; }
    bool IsStandingAt(const glm::vec3&) const override { return false; }
    // True from the start, because MoveTo discards its arguments and there is no journey to wait
    // for.
    bool IsReachedTarget() const override { return true; }
    // Moves the transform at once but leaves Delta and Speed alone, so a test that wants them to
    // change sets them itself.
    void TeleportTo(const glm::vec3& position, const glm::vec3&) override {
        GetTransform().SetPosition(position);
    }

protected:
    void OnConstructed(Character*) override {}
    void OnInitialized() override {}
    void OnMovementSpeedMultiplierChanged(float) override {}
    void OnRotationSpeedMultiplierChanged(float) override {}
    void OnLogicBecameDisabled() override {}
    void OnLogicBecameEnabled() override {}
};
