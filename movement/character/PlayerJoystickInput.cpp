/*
 * Each frame a 2D direction is read from the stick, or from the keyboard axes when the stick
 * rests, turned by the camera's yaw and handed to the movement. Switching the input off only stops
 * new directions from being sent.
 */
#include "movement/character/PlayerJoystickInput.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "movement/mover/CharacterDirectionMovement.h"

void PlayerJoystickInput::Construct(eng::Joystick* joystick, CharacterDirectionMovement* movementTarget) {
    _joystick = joystick;
    _movementTarget = movementTarget;
}

glm::vec2 PlayerJoystickInput::GetMoveDirection() const {
    glm::vec2 direction(0.0f);
    if (eng::Joystick* joystick = _joystick.Get()) direction = joystick->Direction();
    // Compares the squared length, so a stick shorter than about 0.00001 counts as resting.
    if (glm::dot(direction, direction) < 1e-10f) {
        direction = {eng::Input::GetAxis("Horizontal"), eng::Input::GetAxis("Vertical")};
        const float length = glm::length(direction);
        // Two full axes give (1, 1), length 1.41, which becomes about (0.71, 0.71); shorter input
        // keeps its length.
        if (length > 1.0f) direction /= length;
    }
    return direction;
}

glm::vec3 PlayerJoystickInput::JoystickInputToGroundDirection(const glm::vec2& input, float cameraYaw) {
    return eng::Transform::EulerToQuat({0.0f, cameraYaw, 0.0f}) * glm::vec3(input.x, 0.0f, input.y);
}

glm::vec3 PlayerJoystickInput::JoystickInputToGroundDirection(const glm::vec2& input) const {
    eng::Camera* camera = eng::Camera::Main();
    // Without a main camera the yaw is 0 and the input maps straight onto the world axes.
    return JoystickInputToGroundDirection(input, camera ? camera->GetTransform().GetEulerAngles().y : 0.0f);
}

void PlayerJoystickInput::Update() {
    if (!InputIsEnabled) return;
    CharacterDirectionMovement* movement = _movementTarget.Get();
    if (movement == nullptr) return;  // an installer without a direction movement binds none
    movement->SetMoveDirection(JoystickInputToGroundDirection(GetMoveDirection()));
}
