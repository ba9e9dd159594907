/*
 * Finds a graphic's rectangle, which also serves as its default pointer hit test.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace eng {

RectTransform& Graphic::GetRectTransform() const {
    const RectTransform* rect = UiKinds::AsRect(&GetTransform());
    if (!rect)
        throw std::logic_error("A UI graphic's object must be made with a RectTransform: " + GetName());
    // The rectangle is held as const here; the cast lets a const graphic hand out one that can be
    // changed.
    return const_cast<RectTransform&>(*rect);
}

bool Graphic::Raycast(glm::vec2 screenPoint) const {
    return GetRectTransform().ContainsScreenPoint(screenPoint);
}

}  // namespace eng
