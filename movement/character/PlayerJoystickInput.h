#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"

class CharacterDirectionMovement;

// Feeds the on-screen stick (or the keyboard axes) to a direction movement, turned by the camera's yaw.
class PlayerJoystickInput : public eng::Component {
public:
    bool InputIsEnabled = true;

    void Construct(eng::Joystick* joystick, CharacterDirectionMovement* movementTarget);
    // The stick's direction, else the keyboard axes limited to length 1.
    glm::vec2 GetMoveDirection() const;
    // (x, 0, y) turned about the vertical axis by the main camera's yaw (degrees).
    static glm::vec3 JoystickInputToGroundDirection(const glm::vec2& input, float cameraYaw);
    glm::vec3 JoystickInputToGroundDirection(const glm::vec2& input) const;

    void Update() override;

private:
    eng::Ref<CharacterDirectionMovement> _movementTarget;
    eng::Ref<eng::Joystick> _joystick;
};
