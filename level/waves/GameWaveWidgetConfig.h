#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "level/waves/GameWaveType.h"

// One look of a wave's bar.
class GameWaveWidgetConfig {
public:
    GameWaveType WaveType = GameWaveType::Regular;
    const eng::Sprite* FillSprite = nullptr;
    eng::Ref<eng::Transform> AdditionalIcon;  // optional extra icon shown on the bar
};
