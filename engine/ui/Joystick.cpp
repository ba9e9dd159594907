/*
 * Turns touches into a stick direction and moves the knob to match. A press and a drag both go
 * through OnDrag, while lifting the pointer or disabling the component goes through Release.
 * UpdateArea has to run first, as it centres the pivots and anchors the drag maths relies on.
 */
#include "engine/ui/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Joystick::Start() {
    UpdateArea();
}

void Joystick::OnDisable() {
    Release();
}

void Joystick::UpdateArea() {
    _canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (RectTransform* background = Background.Get()) {
        background->SetPivot({0.5f, 0.5f});
    }
    if (RectTransform* handle = Handle.Get()) {
        handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        handle->SetPivot({0.5f, 0.5f});
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
    _input = glm::vec2(0.0f);
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // A press counts at once, without waiting for the pointer to pass the drag threshold.
    OnDrag(eventData);
}

void Joystick::OnDrag(PointerEventData& eventData) {
    RectTransform* background = Background.Get();
    if (!background) return;
    // The circle's centre and radius in screen pixels (screen-space canvases draw in pixels).
    const glm::vec3 centre = background->TransformPoint({0.0f, 0.0f, 0.0f});
    const glm::vec3 edge = background->TransformPoint({background->GetSize().x * 0.5f, 0.0f, 0.0f});
    const float radius = glm::length(glm::vec2(edge - centre));
    if (radius <= 0.0f) return;
    // With a radius of 50, a touch 80 pixels to the right gives 1.6, which is cut to 1 below.
    glm::vec2 input = (eventData.Position - glm::vec2(centre)) / radius;
    const float length = glm::length(input);
    if (length < DeadZone) {
        input = glm::vec2(0.0f);
    } else if (length > 1.0f) {
        input /= length;
    }
    _input = input;
    // The handle moves in the background's own units, not screen pixels, so the size is used here
    // instead of radius.
    if (RectTransform* handle = Handle.Get())
        handle->SetAnchoredPosition(input * background->GetSize() * 0.5f * HandleRange);
}

void Joystick::OnPointerUp(PointerEventData&) {
    Release();
}

void Joystick::Release() {
    _input = glm::vec2(0.0f);
    if (RectTransform* handle = Handle.Get()) handle->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace eng
