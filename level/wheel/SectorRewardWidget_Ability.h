#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "frame/save/AbilityInPocketData.h"

// An ability prize: the card icon of the ability at its level.
class SectorRewardWidget_Ability : public eng::Component {
public:
    eng::Ref<eng::Image> _abilityIcon;

    void Initialize(const AbilityInPocketData& ability);
};
