#pragma once

#include "engine/di/Installer.h"

// The main menu's installer: the gameplay bindings first, then the menu's own objects.
class MainMenuSceneInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container& container) override;
};
