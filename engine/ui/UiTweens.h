#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/tween/ValueTween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tween shortcuts for UI values. Each tween's target is the UI object it changes (so
/// Tweens::Kill(object) stops it) and it dies quietly when that object is destroyed.
class UiTweens {
public:
    /// Fades a canvas group's alpha to `alpha`.
    static std::shared_ptr<ValueTween<float>> Fade(CanvasGroup& group, float alpha, float duration);
    /// Fades a graphic's colour alpha to `alpha`.
    static std::shared_ptr<ValueTween<float>> Fade(Graphic& graphic, float alpha, float duration);
    /// Changes a graphic's colour to `color`.
    static std::shared_ptr<ValueTween<glm::vec4>> Color(Graphic& graphic, const glm::vec4& color,
                                                        float duration);
    /// Changes an image's fill amount to `amount`.
    static std::shared_ptr<ValueTween<float>> FillAmount(Image& image, float amount, float duration);
    /// Moves a rectangle's anchored position to `position`.
    static std::shared_ptr<ValueTween<glm::vec2>> AnchorPos(RectTransform& rect, glm::vec2 position,
                                                            float duration);
    /// Moves a rectangle's anchored x to `x` (y untouched).
    static std::shared_ptr<ValueTween<float>> AnchorPosX(RectTransform& rect, float x, float duration);
    /// Moves a rectangle's anchored y to `y` (x untouched).
    static std::shared_ptr<ValueTween<float>> AnchorPosY(RectTransform& rect, float y, float duration);
    /// Changes a rectangle's size delta to `size`.
    static std::shared_ptr<ValueTween<glm::vec2>> SizeDelta(RectTransform& rect, glm::vec2 size,
                                                            float duration);
};

}  // namespace eng
