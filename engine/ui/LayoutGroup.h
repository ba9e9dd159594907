#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"

namespace eng {

class RectTransform;
class Transform;

/// Inner margins of a layout group.
struct LayoutPadding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

/// Places the active children of its object in a row or a column at every layout (once a
/// frame after LateUpdate, or on Canvas::ForceUpdateCanvases), in sibling order.
class LayoutGroup : public Component {
public:
    LayoutPadding Padding;
    /// Gap between neighbours.
    float Spacing = 0.0f;
    /// Where the children sit when they do not fill the group.
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;
    /// Set the children's width (height) to their preferred size (plus a share of the rest).
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    /// Give the children the space left over.
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;

    /// Places the children now.
    void SetLayout();
    /// The group's own preferred size (padding, children and spacing).
    glm::vec2 PreferredSize() const;
    /// Runs every group and fitter under (and at) `root`, parents before children.
    static void LayoutTree(Transform& root);
    /// The preferred size of any UI object (layout element, group, graphic, or its size).
    static glm::vec2 PreferredSizeOf(RectTransform& rect);

protected:
    /// 0 lays out along x (a row), 1 along y (a column).
    explicit LayoutGroup(int axis) : _axis(axis) {}

private:
    int _axis;
};

/// A row.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

/// A column, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace eng
