#pragma once

#include "engine/di/Installer.h"

namespace Installers {

// The bindings every playable scene begins with: its own gameplay state machine and its entry.
class GameplayInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container& container) override;

private:
    void SetupGameplayStateMachine(eng::Container& container);
};

}  // namespace Installers
