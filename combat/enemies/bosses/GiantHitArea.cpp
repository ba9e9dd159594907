/*
 * Looks for the hero in a box at the moment of the call and damages him at most once.
 */
#include "combat/enemies/bosses/GiantHitArea.h"

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "combat/enemies/HeroUnitLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

bool GiantHitArea::ApplyAreDamage() {
    const glm::vec3 centre = GetTransform().GetPosition();
    // The overlap test wants half sizes: a scale of 4 reaches 2 each way from the centre.
    const glm::vec3 halfExtents = GetTransform().GetLocalScale() * 0.5f;
    std::vector<eng::Collider*> inside;
    // Brings the colliders up to this frame's positions before the query.
    eng::Physics::SyncTransforms();
    eng::Physics::OverlapBox(centre, halfExtents, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), inside);
    for (eng::Collider* collider : inside) {
        if (BasicAliveUnit* hero = HeroUnitLookup::HeroOn(collider->GetGameObject())) {
            hero->AcceptDamage(_damagePoints, true, false, true, WeaponType::General);
            // Stops at the first match, so a hero with several colliders is hurt once.
            return true;
        }
    }
    return false;
}
