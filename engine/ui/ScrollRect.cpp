/*
 * Moves a content rectangle behind a view by dragging, then lets it coast, spring back or stop at
 * the edges. Both rectangles are measured in the content's parent space, and Offset turns those
 * bounds into the correction that brings the content back within its limits. The drag handlers
 * derive the position from the pointer; LateUpdate measures the velocity while the drag lasts and
 * spends it after release. Moves go through SetContentPosition, which holds the locked axes and
 * reports the change.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// How far content follows a pull of `overStretching` past an edge of a view of `viewSize`.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows ever more slowly and stays below the view size: a pull of 100 on a view of
    // 400 gives (1 - 1 / 1.1375) * 400, about 48.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that arrives in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        // The spring has reached or passed the target in this step, so it stops there with zero
        // velocity.
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = Viewport.Get()) return view;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

// Fills `bounds` only when it returns true, which takes a content with a parent, and a view.
bool ScrollRect::ContentBounds(Bounds& bounds) const {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    const Transform* parent = content ? content->GetParent() : nullptr;
    if (!content || !view || !parent) return false;
    // Both rectangles in the content's parent space, where the anchored position moves.
    auto box = [&](const RectTransform& rect, glm::vec2& min, glm::vec2& max) {
        min = glm::vec2(1e30f);
        max = glm::vec2(-1e30f);
        for (const glm::vec3& corner : rect.GetWorldCorners()) {
            const glm::vec2 p(parent->InverseTransformPoint(corner));
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
    };
    box(*view, bounds.ViewMin, bounds.ViewMax);
    box(*content, bounds.ContentMin, bounds.ContentMax);
    return true;
}

// Returns the correction still needed once the content has moved by `delta`. With a view from 0 to
// 100 and content from -50 to 150, a delta of 70 gives 20 to 220; the content's start has come
// inside the view, so the answer is -20.
glm::vec2 ScrollRect::Offset(const Bounds& bounds, glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (Movement == MovementType::Unrestricted) return offset;
    const bool axes[2] = {Horizontal, Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = bounds.ContentMin[axis] + delta[axis];
        const float max = bounds.ContentMax[axis] + delta[axis];
        const float viewSize = bounds.ViewMax[axis] - bounds.ViewMin[axis];
        if (max - min <= viewSize) {
            // Shorter than the view: it rests at the start (the top, or the left).
            offset[axis] = axis == 1 ? bounds.ViewMax[axis] - max : bounds.ViewMin[axis] - min;
        } else if (min > bounds.ViewMin[axis]) {
            offset[axis] = bounds.ViewMin[axis] - min;
        } else if (max < bounds.ViewMax[axis]) {
            offset[axis] = bounds.ViewMax[axis] - max;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::PointerInParent(glm::vec2 screen) const {
    const RectTransform* content = Content.Get();
    const Transform* parent = content ? content->GetParent() : nullptr;
    if (!parent) return screen;
    return glm::vec2(parent->InverseTransformPoint(glm::vec3(screen, 0.0f)));
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = Content.Get();
    if (!content) return;
    const glm::vec2 current = content->GetAnchoredPosition();
    if (!Horizontal) position.x = current.x;
    if (!Vertical) position.y = current.y;
    // Listeners hear only of real changes, not of each idle frame.
    if (position == current) return;
    content->SetAnchoredPosition(position);
    OnValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = Content.Get();
    if (!content || !IsActiveAndEnabled()) return;
    // Set only after the checks, so OnDrag ignores a drag that began while this was disabled or
    // had no content.
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    // From where the finger went down: the content keeps under it through the drag threshold.
    _pointerStart = PointerInParent(eventData.PressPosition);
    _contentStart = content->GetAnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = Content.Get();
    if (!_dragging || !content) return;
    // Counted from the start of the drag, not from the last position, so edge corrections of
    // earlier events do not add up.
    glm::vec2 position = _contentStart + (PointerInParent(eventData.Position) - _pointerStart);
    Bounds bounds;
    if (ContentBounds(bounds)) {
        const glm::vec2 delta = position - content->GetAnchoredPosition();
        const glm::vec2 offset = Offset(bounds, delta);
        // This puts the content exactly at its limit; for elastic movement the loop then lets it
        // out again by the damped amount. A pull 100 beyond a view of 400 ends up about 48 beyond.
        position += offset;
        if (Movement == MovementType::Elastic) {
            for (int axis = 0; axis < 2; ++axis) {
                if (offset[axis] == 0.0f) continue;
                position[axis] -= RubberDelta(offset[axis], bounds.ViewMax[axis] - bounds.ViewMin[axis]);
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    // The velocity is kept, and LateUpdate carries on from it.
    _dragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content.Get();
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    const glm::vec2 position = content->GetAnchoredPosition();
    Bounds bounds;
    const bool bounded = ContentBounds(bounds);
    if (!_dragging && dt > 0.0f) {
        const glm::vec2 offset = bounded ? Offset(bounds, glm::vec2(0.0f)) : glm::vec2(0.0f);
        glm::vec2 next = position;
        const bool axes[2] = {Horizontal, Vertical};
        for (int axis = 0; axis < 2; ++axis) {
            if (!axes[axis]) continue;
            // Outside the limits the spring takes over from inertia with the current velocity, so
            // a fast fling can run on past the edge before it turns back.
            if (Movement == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                next[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, Elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                _velocity[axis] = speed;
            } else if (Inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at a
                // rate of 0.25, half a second halves the speed.
                _velocity[axis] *= std::pow(DecelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                next[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        // Offset judges the planned move, so the content is held at the edge before its position
        // is set.
        if (Movement == MovementType::Clamped && bounded) next += Offset(bounds, next - position);
        SetContentPosition(next);
    }
    if (_dragging && Inertia && dt > 0.0f && _hasPrevious) {
        const glm::vec2 newVelocity = (content->GetAnchoredPosition() - _previousPosition) / dt;
        // At a dt of 0.02 the new reading counts for 20%, so one jerky frame before release does
        // not decide the fling; from 0.1 seconds on it replaces the old value.
        _velocity = glm::mix(_velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    // Recorded in frames without a drag too, so the first dragging frame has a fresh position to
    // measure from.
    _previousPosition = content->GetAnchoredPosition();
    _hasPrevious = true;
}

// 0 means the lower or left edges meet, 1 the upper or right ones. A view from 0 to 100 and
// content from -50 to 150 hide 100, so the result is (0 + 50) / 100 = 0.5. Content pulled past an
// edge gives values outside 0 to 1.
glm::vec2 ScrollRect::GetNormalizedPosition() const {
    Bounds bounds;
    if (!ContentBounds(bounds)) return glm::vec2(0.0f);
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (bounds.ContentMax[axis] - bounds.ContentMin[axis]) -
                             (bounds.ViewMax[axis] - bounds.ViewMin[axis]);
        if (hidden <= 0.0f) {
            // With nothing to scroll, this reports the resting place that Offset uses, top and
            // left.
            result[axis] = axis == 1 ? 1.0f : 0.0f;
            continue;
        }
        result[axis] = (bounds.ViewMin[axis] - bounds.ContentMin[axis]) / hidden;
    }
    return result;
}

// Inverts the formula of GetNormalizedPosition: in the example there, 1 asks for a content start
// of 0 - 1 * 100 = -100, a move of -50. An axis whose content fits the view stays where it is.
void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* content = Content.Get();
    Bounds bounds;
    if (!content || !ContentBounds(bounds)) return;
    glm::vec2 target = content->GetAnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (bounds.ContentMax[axis] - bounds.ContentMin[axis]) -
                             (bounds.ViewMax[axis] - bounds.ViewMin[axis]);
        if (hidden <= 0.0f) continue;
        const float wantedMin = bounds.ViewMin[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden;
        target[axis] += wantedMin - bounds.ContentMin[axis];
    }
    // Leftover inertia would otherwise carry the content away from the new position.
    _velocity = glm::vec2(0.0f);
    const bool horizontal = Horizontal, vertical = Vertical;
    Horizontal = Vertical = true;  // a position set by code moves both axes it asks for
    SetContentPosition(target);
    Horizontal = horizontal;
    Vertical = vertical;
}

// The x read here is written back clamped to 0..1, and both axes lose their velocity.
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    glm::vec2 position = GetNormalizedPosition();
    position.y = value;
    SetNormalizedPosition(position);
}

}  // namespace eng
