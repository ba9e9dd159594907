#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class RectTransform;

/// A horizontal slider: a value between MinValue and MaxValue, set by pressing or dragging along the
/// slider's rectangle; the fill rectangle (if any) is stretched to show it.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    /// Snap to whole numbers.
    bool WholeNumbers = false;
    /// Stretched from the left to the value (its anchor max x follows the value).
    RectTransform* FillRect = nullptr;
    /// Raised with the new value after every change.
    Event<float> OnValueChanged;

    /// The value.
    float GetValue() const { return _value; }
    /// Sets the value (clamped, snapped) and raises OnValueChanged when it changed.
    void SetValue(float value);
    /// Sets the value without raising OnValueChanged.
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range.
    float NormalizedValue() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Clamp(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    void Refresh();
    float _value = 0.0f;
};

}  // namespace eng
