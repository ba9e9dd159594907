#pragma once

#include <memory>

#include "combat/siege/WallBuilder.h"
#include "engine/di/Installer.h"

class DynamicLadderStatsConfig;
class ProjectileConfigCollection;

// The siege part of the game scene: binds the ladder timing and the projectile table from content,
// registers the siege templates, gives the enemy templates their throwers' launchers and exploders'
// charges, and builds the wall (WallBuilder).
class SiegeSceneInstaller : public eng::Installer {
public:
    struct Installed {
        WallBuilder::Result Wall;
        std::shared_ptr<DynamicLadderStatsConfig> LadderStats;
        std::shared_ptr<ProjectileConfigCollection> Projectiles;
    };

    void InstallBindings(eng::Container& container) override { Install(container); }
    // As InstallBindings, handing back what it built and bound.
    static Installed Install(eng::Container& container);
};
