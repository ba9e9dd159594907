#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class RectTransform;

/// A scroll view: dragging anywhere over it (children included, buttons too: a press that turns into a
/// drag is no click) moves its Content inside the Viewport along the enabled axes; released, the
/// content glides on and slows down (inertia), and content dragged past an edge springs back
/// (elastic) or stops at the edge (clamped). Put a RectMask on the viewport to cut the content to
/// it. Screen-space canvases; moves run on unscaled time after LateUpdate's start.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// What happens at the content's edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// The moved rectangle (a child of the viewport).
    Ref<RectTransform> Content;
    /// The visible window; null uses the scroll view's own rectangle.
    Ref<RectTransform> Viewport;
    bool Horizontal = false;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    /// Seconds the spring takes to bring dragged-out content back (roughly).
    float Elasticity = 0.1f;
    /// Keep moving after release.
    bool Inertia = true;
    /// The share of the velocity left after one second of gliding.
    float DecelerationRate = 0.135f;
    /// Raised with the normalised position after every move.
    Event<glm::vec2> OnValueChanged;

    /// Units per second the content moves at now.
    glm::vec2 GetVelocity() const { return _velocity; }
    /// Sets the glide velocity.
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    /// Stops any glide.
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    /// True while a drag holds the content.
    bool IsDragging() const { return _dragging; }
    /// Where the view is: 0 at the left / bottom end of the content, 1 at the right / top end.
    glm::vec2 GetNormalizedPosition() const;
    /// Moves the content so that the view is at `position` (see GetNormalizedPosition).
    void SetNormalizedPosition(glm::vec2 position);
    /// The vertical part of the normalised position (1: the top of the content shows).
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 ViewMin{0.0f}, ViewMax{0.0f}, ContentMin{0.0f}, ContentMax{0.0f};
    };
    RectTransform* ViewRect() const;
    bool ContentBounds(Bounds& bounds) const;
    // How far the content must move (in the content's parent units) to be inside its bounds.
    glm::vec2 Offset(const Bounds& bounds, glm::vec2 delta) const;
    glm::vec2 PointerInParent(glm::vec2 screen) const;
    void SetContentPosition(glm::vec2 position);

    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _velocity{0.0f};
    glm::vec2 _previousPosition{0.0f};
    bool _hasPrevious = false;
};

}  // namespace eng
