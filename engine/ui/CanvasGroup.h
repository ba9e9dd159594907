#pragma once

#include "engine/core/Component.h"

namespace eng {

class GameObject;

/// Alpha and input switches for an object and everything below it.
class CanvasGroup : public Component {
public:
    /// Transparency multiplier of the group, 0..1.
    float GetAlpha() const { return _alpha; }
    /// Sets the transparency multiplier (clamped to 0..1).
    void SetAlpha(float alpha);
    /// Whether buttons below take input.
    bool Interactable = true;
    /// Whether graphics below can be hit by the pointer (false lets touches pass through).
    bool BlocksRaycasts = true;
    /// Ignore groups further up.
    bool IgnoreParentGroups = false;

    /// Product of the alphas of the enabled groups on `object` and above it.
    static float EffectiveAlpha(const GameObject& object);
    /// False when an enabled group on `object` or above stops raycasts.
    static bool AllowsRaycasts(const GameObject& object);
    /// False when an enabled group on `object` or above is not interactable.
    static bool AllowsInteraction(const GameObject& object);

private:
    float _alpha = 1.0f;
};

}  // namespace eng
