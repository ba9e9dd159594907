/*
 * Passes the area type to the objects master, if set, then switches each listed container on or
 * off by comparing its type.
 */
#include "level/GameEnvironmentController.h"

#include "level/GameSceneObjectsMaster.h"

void GameEnvironmentController::InitializeCorrectEnvironment(::EnvironmentType type) {
    if (GameSceneObjectsMaster* master = _objectsMaster.Get()) master->SetEnvironment(type);
    for (const GameEnvironmentData& entry : _availableEnvironment) {
        if (eng::GameObject* container = entry.EnvironmentContainer.Get())
            container->SetActive(entry.EnvironmentType == type);
    }
}
