#pragma once

#include "engine/di/Installer.h"

namespace Installers {

// The boot scene: only the start-up sequence.
class BootInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container& container) override;
};

}  // namespace Installers
