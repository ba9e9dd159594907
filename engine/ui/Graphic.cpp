#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& Graphic::GetRectTransform() const { return dynamic_cast<RectTransform&>(GetTransform()); }

bool Graphic::Raycast(glm::vec2 screenPoint) const { return GetRectTransform().ContainsScreenPoint(screenPoint); }

}  // namespace eng
