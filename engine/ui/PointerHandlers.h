#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

/// Told when a pointer goes down on its object (or a child without a handler of its own).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// The pointer went down over the object.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// Told when a pointer that went down on its object goes up (wherever it is then).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// The pointer pressed on the object was released.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// Told when a pointer goes down and up on its object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// The object was clicked (tapped).
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Told when a drag that began on its object starts.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    /// The pointer moved beyond the drag threshold.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// Told of every movement of a drag that began on its object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// The pointer moved by eventData.Delta while dragging.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// Told when a drag that began on its object ends.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    /// The dragging pointer was released.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace eng
