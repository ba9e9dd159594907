#pragma once

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Pooling {

class PoolService;

// Binds the scene's pool service and the pool factories.
class PoolInstaller : public eng::Component, public eng::Installer {
public:
    PoolService* _poolService = nullptr;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace Pooling
