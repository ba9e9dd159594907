#pragma once

#include "engine/di/Installer.h"

class GameSceneTransferingData;

// The game scene's composition: the gameplay bindings, the level's content, the registry, the field, the
// area's look, the display, the hero, the pop-ups, and the level's controllers with the level controller
// last (it starts the level when the container has been built).
class GameSceneInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container& container) override;

    // A game scene opened without the lobby (developer start) plays the next level of the first area, or of
    // the area WW_START_AREA names.
    static void ChooseLevelWithoutLobby(GameSceneTransferingData& data, eng::Container& container);
};
