#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// The rank label at the side of a talents rank: its number and a locked or open badge.
class TalentsLevelLevelWidget : public eng::Component {
public:
    eng::Ref<eng::Label> _levelLabel;
    std::string _lockedSprite;
    std::string _unlockedSprite;
    eng::Ref<eng::Image> _backgroundImage;
    eng::Ref<eng::RectTransform> _thisRect;

    void Initialize(bool isLocked, int levelIndex, glm::vec2 size);
};
