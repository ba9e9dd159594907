#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The wall model of one walls-ability level.
class WallImprove_Config {
public:
    eng::Ref<eng::Transform> WallModel;
};
