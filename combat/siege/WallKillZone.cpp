/*
 * Clears the zone in one pass: it takes a single snapshot of the colliders in its box, then kills
 * the enemies and topples the ladders found in that snapshot.
 */
#include "combat/siege/WallKillZone.h"

#include <algorithm>
#include <vector>

#include "combat/siege/LadderDestroyDetector.h"
#include "combat/units/AreaDamage.h"
#include "combat/units/BasicEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void WallKillZone::LaunchKillZone() {
    eng::Transform& transform = GetTransform();
    // Brings physics up to date with objects moved since its last step, so the query tests their
    // current places.
    eng::Physics::SyncTransforms();
    const std::vector<eng::Collider*> inside =
        eng::Physics::OverlapBox(transform.GetPosition(), transform.GetLocalScale() * 0.5f);
    // A ladder with several colliders inside is listed once, so it's toppled once.
    std::vector<LadderDestroyDetector*> detectors;
    for (eng::Collider* collider : inside) {
        auto* detector = collider->GetGameObject().GetComponent<LadderDestroyDetector>();
        if (detector != nullptr && std::find(detectors.begin(), detectors.end(), detector) == detectors.end())
            detectors.push_back(detector);
    }
    for (BasicEnemy* enemy : AreaDamage::DistinctEnemies(inside))
        if (enemy->CanBeKilledOnRevive && !enemy->IsDead()) enemy->Die();
    // A ladder that falls here crushes its climbers at touch-down, not now.
    for (LadderDestroyDetector* detector : detectors) detector->ForceDestroy();
}
