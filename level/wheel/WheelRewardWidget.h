#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/wheel/SectorRewardWidget_Ability.h"
#include "level/wheel/SectorRewardWidget_Coins.h"
#include "level/wheel/SectorRewardWidget_Item.h"
#include "level/wheel/SectorRewardWidget_Material.h"

class UniversalFortuneWheelReward;

// A prize drawn on a wheel sector: one sub-widget per prize type, only the prize's own shown.
class WheelRewardWidget : public eng::Component {
public:
    eng::Ref<SectorRewardWidget_Item> _itemRewardWidget;
    eng::Ref<SectorRewardWidget_Coins> _coinsRewardWidget;
    eng::Ref<SectorRewardWidget_Ability> _abilityRewardWidget;
    eng::Ref<SectorRewardWidget_Material> _materialRewardWidget;

    // Hides all four sub-widgets, then shows and fills the one of the prize's type.
    void Initialize(const UniversalFortuneWheelReward& prize);
};
