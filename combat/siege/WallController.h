#pragma once

#include <vector>

#include "combat/siege/WallImprove_Config.h"
#include "combat/siege/WallKillZone.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The castle wall: its base model, one extra model per walls-ability level, and the kill zone that
// clears it when an improvement is gained during the run or after a revive.
class WallController : public eng::Component {
public:
    eng::Ref<eng::Transform> _originalWall;
    std::vector<WallImprove_Config> _availableConfig;
    eng::Ref<WallKillZone> _killZone;
    eng::Ref<eng::ParticleSystem> _changeWallParticleSystem;

    void Initialize();
    // Models of lower levels shown before stay shown; particles and the sweep only for a new gain.
    void TryToImproveWallToLevel(int targetIndex, bool needParticles);
    void KillAllOnWall();
};
