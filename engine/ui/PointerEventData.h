#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace eng {

class GameObject;

/// What a pointer handler is told about the pointer.
struct PointerEventData {
    /// Finger or mouse id (the mouse and the first finger are 0).
    int PointerId = 0;
    /// Position now, in pixels from the bottom-left corner.
    glm::vec2 Position{0.0f};
    /// Position when the pointer went down.
    glm::vec2 PressPosition{0.0f};
    /// Movement since the last event of this pointer.
    glm::vec2 Delta{0.0f};
    /// The object that took the press (its down or click handler), if any.
    Ref<GameObject> PointerPress;
    /// The object that takes the drag, if any.
    Ref<GameObject> PointerDrag;
    /// The topmost object under the pointer now.
    Ref<GameObject> PointerEnter;
    /// True once the pointer moved beyond the drag threshold with a drag handler.
    bool Dragging = false;
    /// True while a click is still possible (the press has not turned into a drag elsewhere).
    bool EligibleForClick = false;
    /// Clicks in a row (always 1 here).
    int ClickCount = 0;
};

}  // namespace eng
