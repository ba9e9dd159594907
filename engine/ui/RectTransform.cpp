/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position.
 * Sizes are computed on demand by recursing up the parents, but the local position is stored and
 * has to be kept in step: the setters for anchors, pivot and position first call ReadBack to take
 * in a move made on the transform itself, then change their field and call SyncLocalPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiKinds.h"

namespace eng {

const RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetParent();
    // The id is compared as well as the pointer, since a new transform can get the address of a
    // destroyed one.
    if (parent != _cachedParent || (parent && parent->GetInstanceId() != _cachedParentId)) {
        _cachedParent = parent;
        _cachedParentId = parent ? parent->GetInstanceId() : 0;
        _cachedParentRect = UiKinds::AsRect(parent);
    }
    return _cachedParentRect;
}

glm::vec2 RectTransform::ParentSize() const {
    const auto* parent = ParentRect();
    return parent ? parent->GetSize() : glm::vec2(0.0f);
}

glm::vec2 RectTransform::GetSize() const {
    return ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
}

glm::vec4 RectTransform::GetRect() const {
    const glm::vec2 size = GetSize();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const auto* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const glm::vec4 rect = parent->GetRect();
    // Between split anchors the reference point lies at the pivot's fraction of the span.
    const glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return glm::vec2(rect.x, rect.y) + glm::vec2(rect.z, rect.w) * anchor;
}

void RectTransform::ReadBack() const {
    // Someone moved the transform directly (a world-position tween, SetParent...): the anchored
    // position follows it.
    const glm::vec2 local(GetLocalPosition());
    if (local != _writtenLocal) {
        _anchoredPosition = local - AnchorReference();
        _writtenLocal = local;
    }
}

void RectTransform::SyncLocalPosition() const {
    ReadBack();
    const glm::vec2 wanted = AnchorReference() + _anchoredPosition;
    if (wanted != glm::vec2(GetLocalPosition())) {
        auto* self = const_cast<RectTransform*>(this);
        self->SetLocalPosition({wanted.x, wanted.y, GetLocalPosition().z});
    }
    _writtenLocal = wanted;
}

glm::vec2 RectTransform::GetAnchoredPosition() const {
    ReadBack();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    // Without this, an outside move still pending would be picked up inside SyncLocalPosition and
    // overwrite the new position.
    ReadBack();
    _anchoredPosition = position;
    SyncLocalPosition();
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    // Must come before the change, because the conversion needs the anchors that the local
    // position was made with.
    ReadBack();
    _anchorMin = anchor;
    SyncLocalPosition();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    ReadBack();
    _anchorMax = anchor;
    SyncLocalPosition();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    ReadBack();
    _anchorMin = min;
    _anchorMax = max;
    SyncLocalPosition();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    ReadBack();
    _pivot = pivot;
    SyncLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const glm::vec2 span = ParentSize() * (_anchorMax - _anchorMin);
    // For 300 in a parent 400 wide with anchors 0 and 1, the delta is -100. The reference point
    // does not depend on the rectangle's own size, so no sync is needed.
    _sizeDelta[axis] = size - span[axis];
}

void RectTransform::Stretch() {
    ReadBack();
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _pivot = glm::vec2(0.5f);
    _sizeDelta = glm::vec2(0.0f);
    _anchoredPosition = glm::vec2(0.0f);
    SyncLocalPosition();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    SyncLocalPosition();
    const glm::vec4 r = GetRect();
    return {TransformPoint({r.x, r.y, 0.0f}), TransformPoint({r.x, r.y + r.w, 0.0f}),
            TransformPoint({r.x + r.z, r.y + r.w, 0.0f}), TransformPoint({r.x + r.z, r.y, 0.0f})};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const {
    const glm::vec3 local = InverseTransformPoint({point.x, point.y, 0.0f});
    const glm::vec4 r = GetRect();
    return local.x >= r.x && local.x <= r.x + r.z && local.y >= r.y && local.y <= r.y + r.w;
}

}  // namespace eng
