#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;

/// Cuts the drawing of everything under its object to its rectangle, and keeps the pointer from
/// hitting what is cut away. Masks nest (the drawn part is the overlap of all of them), also into
/// nested canvases that sort on their own. A graphic whose rendering material compares the stencil
/// with "not equal" (`_StencilComp` 6) is inverted: it draws only outside the innermost mask, inside
/// the outer ones.
class RectMask : public Component {
public:
    /// The stencil compare value of a material that draws outside the mask.
    static constexpr int STENCIL_COMPARE_NOT_EQUAL = 6;

    /// The mask's rectangle on `canvas`'s drawing, in normalised device coordinates (x0, y0, x1,
    /// y1): the bounds of its four corners.
    glm::vec4 DeviceRect(const Canvas& canvas) const;
    /// True when `graphic`'s rendering material asks to be drawn outside the mask.
    static bool IsInverted(Graphic& graphic);
    /// The overlap of every enabled mask on `object` and above it, drawn on `canvas` (device
    /// coordinates); false when no mask is there.
    static bool ClipOf(const GameObject& object, const Canvas& canvas, glm::vec4& clip);
    /// True when the screen point (pixels) lies where `graphic` is drawn as far as masks go.
    static bool IsVisibleAt(Graphic& graphic, const Canvas& canvas, glm::vec2 screenPoint);
};

}  // namespace eng
