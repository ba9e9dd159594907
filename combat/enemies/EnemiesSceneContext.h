#pragma once

#include <functional>
#include <vector>

#include "combat/enemies/EnemyClimbType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnemySpawnerWidget;

// What the game scene tells the enemy brains and bosses when it loads (the hero's transform is in
// UnitsSceneContext). The scene sets every field; tests set what they use.
struct EnemiesSceneContext {
    static inline eng::Ref<eng::Transform> MainPoint;                     // the field's main point
    static inline std::vector<eng::Ref<eng::Transform>> AvailablePoints;  // the barrel thrower's roam
    static inline eng::Ref<eng::Transform> WallCenterPoint;
    static inline eng::Ref<eng::Transform> GiantHitWidgetSpawnPoint;  // its z fixes the giant's mark line
    static inline eng::Ref<EnemySpawnerWidget> Spawner;
    // The climb time an enemy takes after the hero's upgrades; unset, times are taken as given.
    static inline std::function<float(EnemyClimbType type, float originalTime)> CorrectClimbTime;

    static float GetCorrectClimbTime(EnemyClimbType type, float originalTime) {
        return CorrectClimbTime ? CorrectClimbTime(type, originalTime) : originalTime;
    }
    static void Clear() {
        MainPoint = {};
        AvailablePoints.clear();
        WallCenterPoint = {};
        GiantHitWidgetSpawnPoint = {};
        Spawner = {};
        CorrectClimbTime = nullptr;
    }
};
