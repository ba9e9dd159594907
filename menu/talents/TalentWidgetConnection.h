#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A line between two widgets of the talents tree that fills once the talent it leads to is open.
class TalentWidgetConnection : public eng::Component {
public:
    static constexpr float FILL_DURATION_SECONDS = 1.0f;

    eng::Ref<eng::RectTransform> _thisWidgetRect;
    eng::Ref<eng::Image> _fillImage;

    // Active: fill to 1, at once or over FILL_DURATION_SECONDS from the current fill; inactive: empty.
    void UpdateStatusOfConnection(bool isActive, bool animated);
    void SetSize(glm::vec2 size);
};
