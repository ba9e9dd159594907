/*
 * Turns pointer callbacks into touch, release and drag actions, and separately measures drag by
 * polling the mouse. The callbacks go silent while no main camera is found; the polled path does
 * not look at the camera. Polling carries its state in the three mouse-position fields, so each
 * call depends on the one before.
 */
#include "frame/input/InputSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

eng::Camera* InputSystem::MainCamera() {
    if (!mainCamera) mainCamera = eng::Camera::Main();
    return mainCamera.Get();
}

bool InputSystem::IsCameraIncluded() {
    return MainCamera() != nullptr;
}

void InputSystem::Start() {
    mainCamera = eng::Camera::Main();
    eng::Input::SetMultiTouchEnabled(multiTouchEnabled);
}

void InputSystem::OnPointerDown(eng::PointerEventData&) {
    if (IsCameraIncluded()) OnTouch.Invoke();
}

void InputSystem::OnPointerUp(eng::PointerEventData&) {
    if (IsCameraIncluded()) OnRelease.Invoke();
}

void InputSystem::OnDrag(eng::PointerEventData& eventData) {
    if (!IsCameraIncluded()) return;
    // Dividing by the screen size makes drags comparable across resolutions: 108 pixels on a
    // 1080-wide screen give 0.1.
    OnDragAction.Invoke({eventData.Delta.x / static_cast<float>(eng::Screen::Width()),
                         eventData.Delta.y / static_cast<float>(eng::Screen::Height())});
}

glm::vec2 InputSystem::GetNormalizedDragInput() {
    // The press only sets the starting point, so the first held call measures from there and not
    // from an old position.
    if (eng::Input::GetMouseButtonDown(0)) {
        previousMousePosition = eng::Input::MousePosition();
    } else if (eng::Input::GetMouseButton(0)) {
        currentMousePosition = eng::Input::MousePosition();
        deltaMousePosition = currentMousePosition - previousMousePosition;
        previousMousePosition = currentMousePosition;
    } else if (eng::Input::GetMouseButtonUp(0)) {
        // Clearing the delta at release matters because later calls with no button down return the
        // stored value.
        previousMousePosition = currentMousePosition = deltaMousePosition = glm::vec3(0.0f);
    }
    return {deltaMousePosition.x / static_cast<float>(eng::Screen::Width()),
            deltaMousePosition.y / static_cast<float>(eng::Screen::Height())};
}

InputSystem* InputSystem::Create(eng::Transform* parent) {
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("InputSystem", -100, parent);
    eng::GameObject& object = canvas->GetGameObject();
    object.AddComponent<eng::Image>()->SetColor(glm::vec4(0.0f));
    return object.AddComponent<InputSystem>();
}
