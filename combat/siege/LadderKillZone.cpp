/*
 * Kills the living enemies that overlap the mesh's world box and allow death by ladder.
 */
#include "combat/siege/LadderKillZone.h"

#include "combat/units/AreaDamage.h"
#include "combat/units/BasicEnemy.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Physics.h"
#include "frame/logging/CustomLogger.h"

void LadderKillZone::DetectCollidersWithinBounds() {
    eng::MeshRenderer* area = _killAreaMesh.Get();
    if (area == nullptr || !area->SharedMesh) {
        CustomLogger::LogError("Ladder kill zone has no mesh assigned: it kills nothing");
        return;
    }
    // The box stays aligned to the world axes, so under a turned mesh it also catches enemies near
    // the box's corners, beside the mesh itself.
    const eng::Bounds bounds = eng::Bounds::OfMesh(*area->SharedMesh, area->GetTransform());
    eng::Physics::SyncTransforms();
    for (BasicEnemy* enemy :
         AreaDamage::DistinctEnemies(eng::Physics::OverlapBox(bounds.Center, bounds.Extents)))
        if (enemy->CanBeKilledByLadder && !enemy->IsDead()) enemy->Die();
}
