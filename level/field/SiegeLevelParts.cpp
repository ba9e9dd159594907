/*
 * Installs the siege and hands its wall and barricade to the level through small adapters that
 * implement the level's own interfaces. The adapters hold references that can turn empty, not
 * ownership, and forward a call only while the scene object is still there. The installer's
 * configs and the wall adapter are also stored in the scene's registry.
 */
#include "level/field/SiegeLevelParts.h"

#include "combat/siege/BarricadeController.h"
#include "combat/siege/DynamicLadderStatsConfig.h"
#include "combat/siege/ProjectileConfigCollection.h"
#include "combat/siege/SiegeSceneInstaller.h"
#include "combat/siege/WallController.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "level/GameSceneObjectsMaster.h"
#include "level/parts/ILevelWall.h"

namespace {

// The scene objects may go before the level controller lets go of these: each call checks.
class LevelWall : public ILevelWall {
public:
    // Keeps only a checked reference: the scene goes on owning the wall, and a call made after the
    // wall has gone does nothing.
    explicit LevelWall(WallController* wall) : _wall(wall) {}
    void Initialize() override {
        if (WallController* wall = _wall.Get()) wall->Initialize();
    }
    void KillAllOnWall() override {
        if (WallController* wall = _wall.Get()) wall->KillAllOnWall();
    }
    void TryToImproveWallToLevel(int targetIndex, bool needParticles) override {
        if (WallController* wall = _wall.Get()) wall->TryToImproveWallToLevel(targetIndex, needParticles);
    }

private:
    eng::Ref<WallController> _wall;
};

class LevelBarricade : public ILevelBarricade {
public:
    // Follows the same rule as the wall's adapter: no ownership, and no effect once the barricade
    // has gone.
    explicit LevelBarricade(BarricadeController* barricade) : _barricade(barricade) {}
    void Initialize() override {
        if (BarricadeController* barricade = _barricade.Get()) barricade->Initialize();
    }
    void TryToImproveWallToLevel(int targetIndex) override {
        if (BarricadeController* barricade = _barricade.Get())
            barricade->TryToImproveWallToLevel(targetIndex);
    }

private:
    eng::Ref<BarricadeController> _barricade;
};

}  // namespace

SiegeLevelParts SiegeLevelParts::Build(eng::Container& container, GameSceneObjectsMaster& master) {
    const SiegeSceneInstaller::Installed siege = SiegeSceneInstaller::Install(container);
    master._projectileConfigCollection = siege.Projectiles;
    master._dynamicLadderStatsConfig = siege.LadderStats;
    SiegeLevelParts parts;
    parts.Wall = std::make_shared<LevelWall>(siege.Wall.Wall);
    parts.Barricade = std::make_shared<LevelBarricade>(siege.Wall.Barricade);
    // The registry gets the same adapter that is returned to the level, so both drive one wall.
    master._wallController = parts.Wall;
    return parts;
}
