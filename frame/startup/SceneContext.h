#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

// Holds a scene's container, a child of the application container; it goes with the scene.
class SceneContext : public eng::Component {
public:
    explicit SceneContext(eng::Container* parent) : _container(std::make_unique<eng::Container>(parent)) {}

    eng::Container& GetContainer() { return *_container; }

    // Runs `installer` on this scene's container and builds it (eager instances, then Initialize).
    void Install(eng::Installer& installer) {
        installer.InstallBindings(*_container);
        _container->Build();
    }

private:
    std::unique_ptr<eng::Container> _container;
};
