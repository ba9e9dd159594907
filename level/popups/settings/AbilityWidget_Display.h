#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/AbilityInPocketData.h"

class AbilitiesTreesConfig;

// One owned ability in the settings pop-up: its card icon and its level as the player counts it.
class AbilityWidget_Display : public eng::Component {
public:
    eng::Ref<eng::Image> _abilityIcon;
    eng::Ref<eng::Label> _abilityLevelLabel;

    void Initialize(const AbilityInPocketData& abilityInPocketData, const AbilitiesTreesConfig& config);
};
