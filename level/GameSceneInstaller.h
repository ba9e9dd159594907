#pragma once

#include "engine/di/Installer.h"

// The game scene's installer: the gameplay bindings first, then the level's own objects.
class GameSceneInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container& container) override;
};
