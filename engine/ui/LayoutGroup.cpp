/*
 * Sizes and places UI children in a row or a column. LayoutTree walks a hierarchy from the top: at
 * each object a fitter first sizes the rectangle to its content, then the groups place their
 * children, then the walk goes down, so a group has sized a child before that child lays out its
 * own. Preferred sizes travel the other way: PreferredSizeOf asks a nested group, which gathers
 * its children through the same function.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace eng {

namespace {

// One child that takes part in the layout. Min is already folded into Preferred when Children
// returns, and Flexible holds weights for sharing spare space, not lengths.
struct Item {
    RectTransform* Rect;
    glm::vec2 Preferred;
    glm::vec2 Min;
    glm::vec2 Flexible;
};

// Children's sizes along each axis: their preferred size where the group controls that axis, their
// own size where it does not.
std::vector<Item> Children(const GameObject& object, bool controlWidth, bool controlHeight) {
    std::vector<Item> items;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.Child(i);
        if (!child->ActiveSelf()) continue;
        auto* rect = const_cast<RectTransform*>(UiKinds::AsRect(&child->GetTransform()));
        if (!rect) continue;
        auto* element = UiKinds::First<LayoutElement>(*child, UiKinds::LAYOUT_ELEMENT);
        if (element && element->IsEnabled() && element->IgnoreLayout) continue;
        const glm::vec2 preferred = LayoutGroup::PreferredSizeOf(*rect);
        const glm::vec2 own = rect->GetSize();
        Item item{rect,
                  {controlWidth ? preferred.x : own.x, controlHeight ? preferred.y : own.y},
                  glm::vec2(0.0f),
                  glm::vec2(0.0f)};
        if (element && element->IsEnabled()) {
            if (element->MinWidth >= 0) item.Min.x = element->MinWidth;
            if (element->MinHeight >= 0) item.Min.y = element->MinHeight;
            if (element->FlexibleWidth >= 0) item.Flexible.x = element->FlexibleWidth;
            if (element->FlexibleHeight >= 0) item.Flexible.y = element->FlexibleHeight;
        }
        // The minimum also wins over the child's own size on an axis the group does not control:
        // 80 with a minimum of 100 counts as 100.
        item.Preferred = glm::max(item.Preferred, item.Min);
        items.push_back(item);
    }
    return items;
}

}  // namespace

// Asks an enabled group first and a graphic only if there is none, then lets an enabled layout
// element replace each axis separately. A graphic wanting 120 by 30 with PreferredWidth 200 and
// PreferredHeight -1 gives 200 by 30.
glm::vec2 LayoutGroup::PreferredSizeOf(RectTransform& rect) {
    // A plain rectangle asks for nothing; a layout element, a group or a graphic says what it wants.
    glm::vec2 size(0.0f);
    const GameObject& object = rect.GetGameObject();
    if (auto* group = UiKinds::First<LayoutGroup>(object, UiKinds::LAYOUT_GROUP);
        group && group->IsEnabled()) {
        size = group->PreferredSize();
    } else if (auto* graphic = UiKinds::First<Graphic>(object, UiKinds::GRAPHIC);
               graphic && graphic->IsEnabled()) {
        size = graphic->PreferredSize();
    }
    if (auto* element = UiKinds::First<LayoutElement>(object, UiKinds::LAYOUT_ELEMENT);
        element && element->IsEnabled()) {
        if (element->PreferredWidth >= 0) size.x = element->PreferredWidth;
        if (element->PreferredHeight >= 0) size.y = element->PreferredHeight;
    }
    return size;
}

// Sums the children along the group's axis and takes the largest across it. A row of 50 by 20 and
// 100 by 40 with Spacing 10 and padding 5 on each side gives 50 + 100 + 10 + 10 = 170 wide and 40
// + 10 = 50 high.
glm::vec2 LayoutGroup::PreferredSize() const {
    const auto items = Children(GetGameObject(), ChildControlWidth, ChildControlHeight);
    const int a = _axis, o = 1 - _axis;
    glm::vec2 size(0.0f);
    for (const Item& item : items) {
        size[a] += item.Preferred[a];
        size[o] = std::max(size[o], item.Preferred[o]);
    }
    // The unsigned size() - 1 would wrap to a huge number for an empty list, hence the check.
    if (!items.empty()) size[a] += Spacing * static_cast<float>(items.size() - 1);
    size.x += Padding.Left + Padding.Right;
    size.y += Padding.Top + Padding.Bottom;
    return size;
}

// The first pass measures lengths and weights and divides the spare room into cells, the second
// puts each child in its cell. Both rely on the group's current size, so whatever resizes the
// group must run earlier.
void LayoutGroup::SetLayout() {
    auto* own = const_cast<RectTransform*>(UiKinds::AsRect(&GetTransform()));
    if (!own) return;
    auto items = Children(GetGameObject(), ChildControlWidth, ChildControlHeight);
    if (items.empty()) return;
    const int a = _axis, o = 1 - _axis;
    const glm::vec2 size = own->GetSize();
    const glm::vec2 inner(size.x - Padding.Left - Padding.Right, size.y - Padding.Top - Padding.Bottom);
    const bool control[2] = {ChildControlWidth, ChildControlHeight};
    const bool expand[2] = {ChildForceExpandWidth, ChildForceExpandHeight};
    // Sizes along the axis.
    std::vector<float> lengths;
    float used = Spacing * static_cast<float>(items.size() - 1);
    float flexible = 0.0f;
    for (Item& item : items) {
        const float length = item.Preferred[a];
        float flex = item.Flexible[a];
        // Children without a flexible value get weight 1 and share equally, while larger weights
        // keep their lead.
        if (expand[a]) flex = std::max(flex, 1.0f);
        item.Flexible[a] = flex;
        lengths.push_back(length);
        used += length;
        flexible += flex;
    }
    const float left = inner[a] - used;
    // A cell is the stretch of the axis reserved for a child, a length is what the child itself
    // takes. They differ only when spare space is given out on an axis the group does not control.
    std::vector<float> cells = lengths;
    if (left > 0.0f && flexible > 0.0f) {
        for (size_t i = 0; i < items.size(); ++i) {
            // With 300 inside, children of 50 and 100, spacing 10 and weights of 1, 140 is left:
            // each cell grows by 70, to 120 and 170.
            const float share = left * items[i].Flexible[a] / flexible;
            cells[i] += share;
            if (control[a]) lengths[i] += share;
        }
    }
    float total = Spacing * static_cast<float>(items.size() - 1);
    for (float c : cells) total += c;
    // The alignment counts three to a row: value 5 gives column 2 and row 1, so alignX is 1 and
    // alignY 0.5.
    const int column = static_cast<int>(ChildAlignment) % 3, row = static_cast<int>(ChildAlignment) / 3;
    // Alignment along each axis as 0 (start), 0.5 or 1; y runs top to bottom here.
    const float alignX = column * 0.5f, alignY = row * 0.5f;
    const float alongAlign = a == 0 ? alignX : alignY;
    const float acrossAlign = a == 0 ? alignY : alignX;
    // When the children overflow, max keeps the first one at the start edge and the excess runs
    // off the far end.
    float cursor = std::max(0.0f, inner[a] - total) * alongAlign;
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform& child = *items[i].Rect;
        // Read before the anchors change below, because the size of a child with stretched anchors
        // depends on them.
        glm::vec2 childSize = child.GetSize();
        childSize[a] = lengths[i];
        if (control[o]) childSize[o] = expand[o] ? inner[o] : std::min(items[i].Preferred[o], inner[o]);
        if (!control[o]) childSize[o] = items[i].Rect->GetSize()[o];
        const float acrossOffset = (inner[o] - childSize[o]) * acrossAlign;
        const float cellOffset = (cells[i] - childSize[a]) * alongAlign;
        // Offsets from the top-left inner corner, x to the right and y downwards.
        glm::vec2 offset;
        offset[a] = cursor + cellOffset;
        offset[o] = acrossOffset;
        const glm::vec2 pivot = child.GetPivot();
        // Both anchors at the parent's top-left corner make their span zero, so the size delta is
        // the full size and positions count from that corner.
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child.SetSizeDelta(childSize);
        // This is the pivot's place with y upwards, hence the pivot share and the minus sign. A
        // 100 by 40 child with a centred pivot, offset 0 and no padding lands at (50, -20).
        child.SetAnchoredPosition({Padding.Left + offset.x + pivot.x * childSize.x,
                                   -(Padding.Top + offset.y + (1.0f - pivot.y) * childSize.y)});
        cursor += cells[i] + Spacing;
    }
}

// An inactive object ends the walk for its whole branch.
void LayoutGroup::LayoutTree(Transform& root) {
    GameObject& object = root.GetGameObject();
    if (!object.ActiveSelf()) return;
    std::uint32_t kinds = 0;
    for (const auto& c : object.Components()) kinds |= UiKinds::Of(*c);
    if (auto* rect = const_cast<RectTransform*>(UiKinds::AsRect(&root));
        rect && (kinds & (UiKinds::SIZE_FITTER | UiKinds::LAYOUT_GROUP))) {
        auto* fitter = UiKinds::First<ContentSizeFitter>(object, UiKinds::SIZE_FITTER);
        // The fitter must come before the groups, since SetLayout divides the size that is set
        // here.
        if (fitter && fitter->IsEnabled()) {
            glm::vec2 preferred(0.0f);
            auto* group = UiKinds::First<LayoutGroup>(object, UiKinds::LAYOUT_GROUP);
            if (group && group->IsEnabled()) {
                preferred = group->PreferredSize();
            } else if (auto* graphic = UiKinds::First<Graphic>(object, UiKinds::GRAPHIC)) {
                preferred = graphic->PreferredSize();
            }
            if (fitter->HorizontalFit != FitMode::Unconstrained)
                rect->SetSizeWithCurrentAnchors(0, preferred.x);
            if (fitter->VerticalFit != FitMode::Unconstrained)
                rect->SetSizeWithCurrentAnchors(1, preferred.y);
        }
        for (const auto& c : object.Components()) {
            // The kind bit is what makes the static_cast below valid.
            if (!(UiKinds::Of(*c) & UiKinds::LAYOUT_GROUP) || c->IsDestroyRequested()) continue;
            auto* group = static_cast<LayoutGroup*>(c.get());
            if (group->IsEnabled()) group->SetLayout();
        }
    }
    for (Transform* child : root.Children()) LayoutTree(*child);
}

}  // namespace eng
