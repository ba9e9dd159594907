#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Collider.h"

class BasicEnemy;

// Blasts and overlaps see colliders, and one unit may carry several: these turn colliders into units so
// that each unit is hurt at most once per blast.
class AreaDamage {
public:
    AreaDamage() = delete;

    // The living enemies that own `colliders` (on the collider's own object), each once, in first-seen
    // order, without `exclude`.
    static std::vector<BasicEnemy*> DistinctEnemies(const std::vector<eng::Collider*>& colliders,
                                                    const BasicEnemy* exclude = nullptr);
    // The living enemies with a collider within `radius` of `center`, each once, without `exclude`.
    static std::vector<BasicEnemy*> EnemiesInSphere(const glm::vec3& center, float radius,
                                                    const BasicEnemy* exclude = nullptr);
};
