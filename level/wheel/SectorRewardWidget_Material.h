#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/ScrollPrice.h"
#include "level/cards/ShineSweep.h"

// A scroll prize: the scroll kind's icon and, for more than one, the amount.
class SectorRewardWidget_Material : public eng::Component {
public:
    eng::Ref<eng::Transform> content;
    eng::Ref<eng::Image> _scrollIcon;
    eng::Ref<eng::GameObject> _scrollAmountHolder;
    eng::Ref<eng::Label> _scrollsAmountLabel;
    eng::Ref<ShineSweep> shiny;

    void Initialize(const ScrollPrice& scrolls);
    void Bounce();
};
