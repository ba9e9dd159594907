/*
 * Turns pointer events into clicks and a tint. Down and up only record _held, which LateUpdate
 * turns into a colour, while a click goes through Press and its IsInteractable check.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Button::Awake() {
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::Press() {
    if (IsInteractable()) OnClick.Invoke();
}

void Button::LateUpdate() {
    if (!TargetGraphic) return;
    const bool interactable = Interactable && CanvasGroup::AllowsInteraction(GetGameObject());
    // Disabled wins over held, so a button switched off mid-press shows DisabledColor.
    TargetGraphic->SetTint(!interactable ? DisabledColor : _held ? PressedColor : NormalColor);
}

void Button::OnPointerDown(PointerEventData&) {
    _held = true;
}

void Button::OnPointerUp(PointerEventData&) {
    _held = false;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace eng
