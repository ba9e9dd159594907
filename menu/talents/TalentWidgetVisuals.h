#pragma once

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "menu/talents/TalentWidgetStatus.h"

// The look of a talent or super talent for its status, shared by both widget kinds.
class TalentWidgetVisuals {
public:
    static constexpr glm::vec4 PURCHASED_BACKGROUND{0.0f, 1.0f, 0.0f, 1.0f};

    static void Apply(TalentWidgetStatus status, const eng::Ref<eng::GameObject>& readyToBuyIcon,
                      const eng::Ref<eng::Image>& background, const eng::Ref<eng::Image>& content,
                      glm::vec4 activeColor, glm::vec4 passiveColor);
};
