#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Graphic;

/// A clickable UI element. A click (pointer down and up on it) raises OnClick while the button
/// is interactable, enabled on an active object, and no canvas group above forbids
/// interaction. The target graphic is tinted for the pressed and disabled states.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    /// Raised on every accepted click; scene-wired listeners are persistent, others run-time.
    Event<> OnClick;
    /// Takes clicks only while true.
    bool Interactable = true;
    /// The graphic tinted by state (null: none).
    Ref<Graphic> TargetGraphic;
    /// Tint while idle.
    glm::vec4 NormalColor{1.0f};
    /// Tint while held down.
    glm::vec4 PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    /// Tint while not interactable.
    glm::vec4 DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// True when a click would be taken now.
    bool IsInteractable() const;
    /// Clicks the button from code: raises OnClick when interactable.
    void Press();

    void Awake() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool _held = false;
};

}  // namespace eng
