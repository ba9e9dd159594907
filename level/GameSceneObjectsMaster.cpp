/*
 * Keeps the hero and the environment look in the registry and mirrors both into the static
 * UnitsSceneContext, so changes must go through the setters to reach the units.
 */
#include "level/GameSceneObjectsMaster.h"

#include "combat/units/UnitsSceneContext.h"

eng::Transform* GameSceneObjectsMaster::PlayerTransform() const {
    return _playerController ? _playerController->PlayerTransform() : nullptr;
}

void GameSceneObjectsMaster::SetEnvironment(::EnvironmentType type) {
    _environmentType = type;
    UnitsSceneContext::Environment = type;
}

void GameSceneObjectsMaster::SetPlayerController(std::shared_ptr<ILevelHero> playerController) {
    _playerController = std::move(playerController);
    // Runs after the assignment because PlayerTransform() reads the new hero; a null hero
    // publishes a null transform.
    UnitsSceneContext::PlayerTransform = eng::Ref<eng::Transform>(PlayerTransform());
}

glm::vec3 GameSceneObjectsMaster::GetPlayerPositionOnWall() const {
    eng::Transform* hero = PlayerTransform();
    // Without a hero the aim falls back to the middle of the scene's axes, still at walkway
    // height.
    if (!hero) return {0.0f, WALL_AIM_HEIGHT, 0.0f};
    const glm::vec3 position = hero->GetPosition();
    return {position.x, WALL_AIM_HEIGHT, position.z};
}

float GameSceneObjectsMaster::GetCorrectClimbTime(EnemyClimbType type, float originalTime) const {
    // Only the wall itself is climbed slower after the hero's wall upgrades.
    if (type != EnemyClimbType::Wall || !_playerController) return originalTime;
    return originalTime * _playerController->GetMultiplyer_WallClimbTime();
}
