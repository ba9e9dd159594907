#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Canvas;
class RectTransform;

/// An on-screen stick: a touch on its area moves the handle inside the background's circle and
/// gives a direction of length at most 1 (0 inside the dead zone). Its object is the touch area
/// and needs a raycast-target graphic.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    /// The stick's circle.
    Ref<RectTransform> Background;
    /// The knob that follows the finger.
    Ref<RectTransform> Handle;
    /// How far the knob travels, as a fraction of the circle's radius.
    float HandleRange = 1.0f;
    /// Inputs shorter than this read as zero.
    float DeadZone = 0.0f;

    /// The stick's direction, each axis in -1..1 and length at most 1.
    glm::vec2 Direction() const { return _input; }
    /// The x of Direction.
    float Horizontal() const { return _input.x; }
    /// The y of Direction.
    float Vertical() const { return _input.y; }
    /// Recomputes the area: finds its canvas again, centres the background's pivot and the
    /// handle's anchors and pivot, and puts the handle back at rest.
    void UpdateArea();

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    void Release();
    Ref<Canvas> _canvas;
    glm::vec2 _input{0.0f};
};

}  // namespace eng
