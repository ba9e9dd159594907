#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"

// Hides the joystick's touch area when the scene starts and shows it again a second later.
class JoystickRebooter : public eng::Component {
public:
    eng::Ref<eng::Transform> _joystickArea;
    eng::Ref<eng::Joystick> _joystick;

    void Start() override;
    void UpdateJoystickAreaStatus(bool status);
    eng::Task<> DelayJoystickReboot();
};
