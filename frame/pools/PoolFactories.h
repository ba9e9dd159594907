#pragma once

#include <memory>
#include <vector>

#include "engine/di/Container.h"

namespace Pooling {

class IPoolableItemFactory;
class PoolConfiguration;

// Makes each pool's item factory in a child container that holds the pool's configuration.
class PoolFactories {
public:
    explicit PoolFactories(eng::Container* diContainer) : _diContainer(diContainer) {}
    static std::shared_ptr<PoolFactories> Create(eng::Container& container);

    // The factory class named by the configuration, or null (logged) when it names none.
    std::shared_ptr<IPoolableItemFactory> GetFactory(
        const std::shared_ptr<PoolConfiguration>& poolConfiguration);

private:
    eng::Container* _diContainer;
    // The child containers live as long as the factories made in them.
    std::vector<std::unique_ptr<eng::Container>> _children;
};

}  // namespace Pooling
