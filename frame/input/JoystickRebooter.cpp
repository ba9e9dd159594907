/*
 * Switches the joystick area off at start and on again after a one-second wait, refreshing the
 * joystick both times.
 */
#include "frame/input/JoystickRebooter.h"

#include "engine/async/TaskWaits.h"
#include "engine/core/GameObject.h"

void JoystickRebooter::Start() {
    UpdateJoystickAreaStatus(false);
    DelayJoystickReboot().Forget();
}

void JoystickRebooter::UpdateJoystickAreaStatus(bool status) {
    _joystickArea->GetGameObject().SetActive(status);
    _joystick->UpdateArea();
}

eng::Task<> JoystickRebooter::DelayJoystickReboot() {
    // The wait can outlive this component, so the coroutine goes on through a Ref instead of this.
    eng::Ref<JoystickRebooter> self(this);
    co_await eng::Delay(1.0f);
    // A rebooter destroyed during the wait is left alone.
    if (!self) co_return;
    self->UpdateJoystickAreaStatus(true);
}
