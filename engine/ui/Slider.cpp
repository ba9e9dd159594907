/*
 * Turns a press or drag into a value: the pointer's x along the slider's rectangle becomes a
 * fraction, then a point in the range, which SetValue clamps, stores, shows on the fill and
 * announces. Listeners run last, so they see the new value and fill.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Clamp(float value) const {
    // std::clamp needs its low bound first, so the ends are ordered here and a range may run
    // backwards.
    float v = std::clamp(value, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
    if (WholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float value) {
    const float v = Clamp(value);
    if (v == _value) return;
    _value = v;
    Refresh();
    OnValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value);
    Refresh();
}

float Slider::NormalizedValue() const {
    return MaxValue == MinValue ? 0.0f : (_value - MinValue) / (MaxValue - MinValue);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    const float left = corners[0].x;
    const float right = corners[2].x;
    if (right <= left) return;
    const float t = std::clamp((eventData.Position.x - left) / (right - left), 0.0f, 1.0f);
    // With MinValue 10 and MaxValue 0, a pointer a quarter along gives 7.5, or 8 with
    // WholeNumbers.
    SetValue(MinValue + (MaxValue - MinValue) * t);
}

void Slider::Refresh() {
    if (!FillRect) return;
    FillRect->SetAnchorMax({NormalizedValue(), FillRect->GetAnchorMax().y});
}

}  // namespace eng
