#pragma once

#include <memory>
#include <vector>

#include "combat/enemies/EnemyClimbType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "frame/audio/EnvironmentType.h"
#include "frame/singletons/MonoSingleton.h"
#include "level/parts/ILevelHero.h"

class AbilitiesCategoriesMap;
class DynamicLadderStatsConfig;
class EnemyConfigContainer;
class EnemySpawnerWidget;
class ILevelWall;
class ProjectileConfigCollection;

// The game scene's registry of shared objects: enemies, siege objects, projectiles, waves and card offers
// read the hero, the points and the scene's configuration here. One per game scene; the scene builder sets
// its fields as an editor would.
class GameSceneObjectsMaster : public MonoSingleton<GameSceneObjectsMaster> {
public:
    // The height the catapult aims at: the wall's walkway.
    static constexpr float WALL_AIM_HEIGHT = 5.0f;

    std::shared_ptr<::EnemyConfigContainer> _test;
    eng::Ref<::EnemySpawnerWidget> _enemySpawnerWidget;
    std::shared_ptr<ILevelWall> _wallController;
    std::shared_ptr<ILevelHero> _playerController;
    eng::Ref<eng::Transform> _giantHitWidgetSpawnPoint;
    std::shared_ptr<::AbilitiesCategoriesMap> _abilitiesLevelToCategoriesMap;
    std::shared_ptr<::ProjectileConfigCollection> _projectileConfigCollection;
    std::shared_ptr<::DynamicLadderStatsConfig> _dynamicLadderStatsConfig;
    eng::Ref<eng::Transform> _wallCenterPoint;
    eng::Ref<eng::Transform> _mainPoint;
    std::vector<eng::Ref<eng::Transform>> _availablePoints;

    const std::shared_ptr<::EnemyConfigContainer>& EnemyConfigContainer() const { return _test; }
    ::EnemySpawnerWidget* EnemySpawnerWidget() const { return _enemySpawnerWidget.Get(); }
    const std::shared_ptr<ILevelWall>& WallController() const { return _wallController; }
    eng::Transform* PlayerTransform() const;
    eng::Transform* GiantHitWidgetSpawnPoint() const { return _giantHitWidgetSpawnPoint.Get(); }
    const std::shared_ptr<::AbilitiesCategoriesMap>& AbilitiesLevelToCategoriesMap() const {
        return _abilitiesLevelToCategoriesMap;
    }
    const std::shared_ptr<::ProjectileConfigCollection>& ProjectileConfigCollection() const {
        return _projectileConfigCollection;
    }
    const std::shared_ptr<::DynamicLadderStatsConfig>& DynamicLadderStatsConfig() const {
        return _dynamicLadderStatsConfig;
    }
    eng::Transform* WallCenterPoint() const { return _wallCenterPoint.Get(); }
    eng::Transform* MainPoint() const { return _mainPoint.Get(); }
    const std::vector<eng::Ref<eng::Transform>>& AvailablePoints() const { return _availablePoints; }
    ::EnvironmentType EnvironmentType() const { return _environmentType; }

    // Also tells the level's units (UnitsSceneContext), which read the look of their area there.
    void SetEnvironment(::EnvironmentType type);
    // Sets the hero and publishes its transform to the units.
    void SetPlayerController(std::shared_ptr<ILevelHero> playerController);

    // The hero's position at the walkway's height (x and z of the hero, y = 5).
    glm::vec3 GetPlayerPositionOnWall() const;
    // Wall climbs take the hero's climb-time multiplier; ladders and the barricade keep their time.
    float GetCorrectClimbTime(EnemyClimbType type, float originalTime) const;

private:
    ::EnvironmentType _environmentType = ::EnvironmentType::Forest;
};
