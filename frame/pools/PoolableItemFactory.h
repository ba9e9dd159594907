#pragma once

#include <memory>

#include "frame/pools/IPoolableItemFactory.h"
#include "frame/pools/TypeSerializer.h"

namespace eng {
class Container;
}

namespace Pooling {

class PoolConfiguration;

// Copies a pool's template through the container, so the copy receives injection.
class PoolableItemFactory : public IPoolableItemFactory {
public:
    static constexpr const char* TYPE_NAME = "Pooling.PoolableItemFactory, WallWatch";

    PoolableItemFactory(eng::Container* instantiator, std::shared_ptr<PoolConfiguration> poolConfiguration);
    static std::shared_ptr<PoolableItemFactory> Create(eng::Container& container);
    // How the type serializer knows this class.
    static TypeSerializer::Type SerializedType();

    eng::Component* Create(eng::Transform* parent) override;

private:
    eng::Container* _instantiator;
    std::shared_ptr<PoolConfiguration> _poolConfiguration;
};

}  // namespace Pooling
