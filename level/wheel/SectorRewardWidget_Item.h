#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "frame/save/UniversalItemInPocket.h"
#include "level/cards/ShineSweep.h"

// An item prize: the item kind's icon on a frame in its rarity's colours.
class SectorRewardWidget_Item : public eng::Component {
public:
    eng::Ref<eng::Transform> content;
    eng::Ref<eng::Image> _backgroundFrame;
    eng::Ref<eng::Image> _shineImage;
    eng::Ref<eng::Image> _itemIcon;
    eng::Ref<ShineSweep> shiny;

    // An item kind or rarity without configuration is logged and keeps the previous icon and colours.
    void Initialize(const UniversalItemInPocket& item);
    void Bounce();
};
