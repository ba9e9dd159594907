/*
 * Turns the factory name in a pool configuration into a factory object, each built in a child
 * container of its own.
 */
#include "frame/pools/PoolFactories.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "frame/pools/IPoolableItemFactory.h"
#include "frame/pools/PoolConfiguration.h"
#include "frame/pools/TypeSerializer.h"

namespace Pooling {

std::shared_ptr<PoolFactories> PoolFactories::Create(eng::Container& container) {
    return std::make_shared<PoolFactories>(&container);
}

std::shared_ptr<IPoolableItemFactory> PoolFactories::GetFactory(
    const std::shared_ptr<PoolConfiguration>& poolConfiguration) {
    const TypeSerializer::Type* type = TypeSerializer::Deserialize(poolConfiguration->FactoryTypeSerialized);
    if (!type || !type->CreateFactory) {
        eng::Log::Error("[###] PoolFactories: '" + poolConfiguration->FactoryTypeSerialized +
                        "' is not an item factory class");
        return nullptr;
    }
    auto child = std::make_unique<eng::Container>(_diContainer);
    // Bound in the child, so a factory that resolves PoolConfiguration gets the one of its own
    // pool.
    child->BindInstance(poolConfiguration).AsSingle();
    std::shared_ptr<IPoolableItemFactory> factory = type->CreateFactory(*child);
    // PoolableItemFactory keeps a raw pointer to this container and uses it for later copies, so
    // the container must be kept.
    _children.push_back(std::move(child));
    return factory;
}

}  // namespace Pooling
