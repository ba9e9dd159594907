#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "frame/audio/EnvironmentType.h"

// What the game scene tells its units when it loads: where the hero stands and the level's environment.
struct UnitsSceneContext {
    static inline eng::Ref<eng::Transform> PlayerTransform;
    static inline EnvironmentType Environment{};
};
