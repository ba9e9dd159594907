#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

namespace eng {

/// A rectangle inside its parent's rectangle, for UI objects. The rectangle's size follows the
/// parent's between the two anchors plus SizeDelta; the pivot (a fraction of the size) sits at
/// AnchoredPosition from the anchor reference point. AnchoredPosition and the transform's local
/// position are two views of one place: moving the transform moves the anchored position.
class RectTransform : public Transform {
public:
    /// Lower-left anchor, as a fraction of the parent's rectangle.
    glm::vec2 GetAnchorMin() const { return _anchorMin; }
    /// Sets the lower-left anchor (the anchored position is kept).
    void SetAnchorMin(glm::vec2 anchor);
    /// Upper-right anchor.
    glm::vec2 GetAnchorMax() const { return _anchorMax; }
    /// Sets the upper-right anchor (the anchored position is kept).
    void SetAnchorMax(glm::vec2 anchor);
    /// Sets both anchors.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// The pivot, as a fraction of the rectangle (0.5, 0.5 is the centre).
    glm::vec2 GetPivot() const { return _pivot; }
    /// Sets the pivot (the anchored position is kept, so the rectangle moves).
    void SetPivot(glm::vec2 pivot);
    /// Size relative to the anchors' span.
    glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    /// Sets the size relative to the anchors' span.
    void SetSizeDelta(glm::vec2 sizeDelta) { _sizeDelta = sizeDelta; }
    /// The pivot's position relative to the anchor reference point.
    glm::vec2 GetAnchoredPosition() const;
    /// Moves the pivot relative to the anchor reference point.
    void SetAnchoredPosition(glm::vec2 position);

    /// Size of the rectangle in local units.
    glm::vec2 GetSize() const;
    /// The rectangle in local space relative to the pivot: x,y its lower-left corner.
    glm::vec4 GetRect() const;
    /// Sets the width (axis 0) or height (axis 1) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// Makes the rectangle fill its parent (anchors 0..1, no size delta, centred).
    void Stretch();
    /// True when the screen point (pixels) lies inside the rectangle drawn on a screen-space
    /// canvas (its world units are pixels).
    bool ContainsScreenPoint(glm::vec2 point) const;

    /// The parent's rectangle size (zero when the parent is no rectangle).
    glm::vec2 ParentSize() const;
    /// Puts the transform's local position where the anchored position says; after the
    /// parent's size changes this keeps the anchored position.
    void SyncLocalPosition() const;

private:
    glm::vec2 AnchorReference() const;
    const RectTransform* ParentRect() const;
    void ReadBack() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    mutable glm::vec2 _writtenLocal{0.0f};
    // The parent as a rectangle, worked out again only when the parent changes.
    mutable const Transform* _cachedParent = nullptr;
    mutable int _cachedParentId = 0;
    mutable const RectTransform* _cachedParentRect = nullptr;
};

}  // namespace eng
