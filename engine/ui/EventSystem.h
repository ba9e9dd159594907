#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace eng {

class GameObject;
class Graphic;

/// Routes the frame's pointer changes to UI handlers: a raycast finds the topmost raycast
/// target under the pointer (canvases by sorting order, then drawing order, through canvas
/// groups that block raycasts), and the handler is the first component up from it that takes
/// the event. A hit on a graphic without any handler still stops the pointer there.
class EventSystem {
public:
    /// The current application's event system.
    static EventSystem& Instance();

    /// Pixels a pointer must move before a drag begins.
    float DragThreshold = 10.0f;

    /// Dispatches Input's pointer events of this frame (run once a frame in phase 1).
    void Process();
    /// The topmost raycast target under a screen point, or null.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    /// True when a pointer (or any, for -1) is over a UI raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Forgets pressed pointers (tests, scene resets).
    void Reset();

    /// Raises a pointer-down as if `pointerId` went down at `position` (tests and scripts).
    void PointerDown(int pointerId, glm::vec2 position);
    /// Raises a pointer move.
    void PointerMove(int pointerId, glm::vec2 position);
    /// Raises a pointer-up (and a click when it ends where it began).
    void PointerUp(int pointerId, glm::vec2 position);

private:
    std::map<int, PointerEventData> _pointers;
};

}  // namespace eng
