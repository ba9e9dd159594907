/*
 * Works out, in normalised device coordinates, what the masks above an object leave visible on a
 * canvas. ClipOf merges their rectangles into one, while IsVisibleAt tests a single point against
 * each; both walk from the object up through its parents and take the rectangles from DeviceRect,
 * computed anew on each call.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Rectangles that do not meet give x0 > x1 or y0 > y1, a result in which Inside finds no point.
glm::vec4 Overlap(const glm::vec4& a, const glm::vec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

bool Inside(const glm::vec4& rect, glm::vec2 p) {
    return p.x >= rect.x && p.x <= rect.z && p.y >= rect.y && p.y <= rect.w;
}

const RectMask* EnabledMask(const GameObject& object) {
    if (!object.ActiveSelf()) return nullptr;
    auto* mask = object.GetComponent<RectMask>();
    return (mask && mask->IsEnabled() && !mask->IsDestroyRequested()) ? mask : nullptr;
}

}  // namespace

glm::vec4 RectMask::DeviceRect(const Canvas& canvas) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return {0.0f, 0.0f, 0.0f, 0.0f};
    const glm::mat4 viewProjection = canvas.ViewProjection();
    // Starts inside out so that the first corner sets all four bounds.
    glm::vec4 bounds{1e30f, 1e30f, -1e30f, -1e30f};
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
        const glm::vec4 clip = viewProjection * glm::vec4(corner, 1.0f);
        if (clip.w <= 1e-6f) return {-1.0f, -1.0f, 1.0f, 1.0f};  // behind the camera: no cut
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        bounds = {std::min(bounds.x, ndc.x), std::min(bounds.y, ndc.y), std::max(bounds.z, ndc.x),
                  std::max(bounds.w, ndc.y)};
    }
    return bounds;
}

bool RectMask::IsInverted(Graphic& graphic) {
    const std::shared_ptr<Material> material = graphic.MaterialForRendering();
    return material && material->GetInt("_StencilComp") == STENCIL_COMPARE_NOT_EQUAL;
}

// The first mask found replaces the value of `clip`, so callers need not set it; without a mask it
// stays untouched.
bool RectMask::ClipOf(const GameObject& object, const Canvas& canvas, glm::vec4& clip) {
    bool any = false;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (const RectMask* mask = EnabledMask(*o)) {
            clip = any ? Overlap(clip, mask->DeviceRect(canvas)) : mask->DeviceRect(canvas);
            any = true;
        }
    }
    return any;
}

bool RectMask::IsVisibleAt(Graphic& graphic, const Canvas& canvas, glm::vec2 screenPoint) {
    const float width = static_cast<float>(std::max(Screen::Width(), 1));
    const float height = static_cast<float>(std::max(Screen::Height(), 1));
    // On a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
    const glm::vec2 ndc{screenPoint.x / width * 2.0f - 1.0f, screenPoint.y / height * 2.0f - 1.0f};
    const bool inverted = IsInverted(graphic);
    bool innermost = true;
    for (const GameObject* o = &graphic.GetGameObject(); o; o = o->Parent()) {
        const RectMask* mask = EnabledMask(*o);
        if (!mask) continue;
        const bool inside = Inside(mask->DeviceRect(canvas), ndc);
        // For an inverted graphic the nearest enabled mask must not contain the point, while those
        // further out must; otherwise each mask must contain it.
        if (inverted && innermost ? inside : !inside) return false;
        innermost = false;
    }
    return true;
}

}  // namespace eng
