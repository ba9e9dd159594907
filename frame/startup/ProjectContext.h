#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Container.h"

// Holds the application container on the object that lives for the whole run.
class ProjectContext : public eng::Component {
public:
    ProjectContext();
    ~ProjectContext() override;

    eng::Container& GetContainer() { return *_container; }

    // The application container of the running game; throws std::logic_error before it exists.
    static eng::Container& Current();
    // True once the application container exists.
    static bool Exists();

private:
    std::unique_ptr<eng::Container> _container;
};
