#pragma once

#include <vector>

#include "combat/siege/BarricadeDynamicWall.h"
#include "combat/siege/WallKillZone.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// The barricade in front of the wall: hidden at level start, raised (with a sweep of its kill zone) by
// every barricade gain, whatever its level.
class BarricadeController : public eng::Component {
public:
    static constexpr float RAISE_DURATION = 1.0f;

    eng::Ref<BarricadeDynamicWall> _barricadeWall;
    eng::Ref<eng::Transform> _barricadeModelContainer;
    eng::Ref<WallKillZone> _killZone;
    std::vector<eng::Ref<eng::ParticleSystem>> _showBarricadeParticles;

    void Initialize();
    void TryToImproveWallToLevel(int targetIndex);

private:
    eng::TweenPtr _raiseTween;
};
