/*
 * Builds a joystick on its own canvas from three nested images: a touch area, a background and a
 * handle. The Joystick component is added last, because it needs pointers to the finished
 * background and handle.
 */
#include "movement/utils/OnScreenStick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

eng::Joystick* BuildOnScreenStick(const std::string& canvasName) {
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas(canvasName, 10);
    // Zero alpha makes the area itself invisible.
    eng::Image* area =
        eng::UiFactory::CreateImage("JoystickArea", &canvas->GetTransform(), "", glm::vec4(0.0f));
    eng::UiFactory::Place(area->GetRectTransform(), {0, 0}, {1, 0.45f}, {0.5f, 0}, {0, 0}, {0, 0});
    eng::Image* background = eng::UiFactory::CreateImage("Background", &area->GetTransform(), "Circle",
                                                         {1, 1, 1, 0.25f}, {320, 320});
    eng::UiFactory::Place(background->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 360},
                          {320, 320});
    // The background and handle are taken out of raycasts so they do not catch touches meant for
    // the area, which carries the joystick.
    background->RaycastTarget = false;
    eng::Image* handle = eng::UiFactory::CreateImage("Handle", &background->GetTransform(), "Circle",
                                                     {1, 1, 1, 0.6f}, {140, 140});
    handle->RaycastTarget = false;
    auto* joystick = area->GetGameObject().AddComponent<eng::Joystick>();
    joystick->Background = &background->GetRectTransform();
    joystick->Handle = &handle->GetRectTransform();
    joystick->DeadZone = 0.05f;
    // The component lives on the area's game object, so the caller must not delete it.
    return joystick;
}
