/*
 * Turns the colliders of a blast into a list of units to hurt, asking the physics scene for the
 * overlap and then filtering out gaps, non-enemies, the dead and repeats.
 */
#include "combat/units/AreaDamage.h"

#include <algorithm>

#include "combat/units/BasicEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

std::vector<BasicEnemy*> AreaDamage::DistinctEnemies(const std::vector<eng::Collider*>& colliders,
                                                     const BasicEnemy* exclude) {
    std::vector<BasicEnemy*> enemies;
    for (eng::Collider* collider : colliders) {
        if (collider == nullptr) continue;
        BasicEnemy* enemy = collider->GetGameObject().GetComponent<BasicEnemy>();
        // A null `exclude` filters nobody, since `enemy` is known to be non-null by then. Dead
        // enemies are dropped here because they remain in the scene until the frame ends.
        if (enemy == nullptr || enemy == exclude || enemy->IsDead()) continue;
        if (std::find(enemies.begin(), enemies.end(), enemy) == enemies.end()) enemies.push_back(enemy);
    }
    return enemies;
}

std::vector<BasicEnemy*> AreaDamage::EnemiesInSphere(const glm::vec3& center, float radius,
                                                     const BasicEnemy* exclude) {
    return DistinctEnemies(eng::Physics::OverlapSphere(center, radius), exclude);
}
