#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/pools/IPoolService.h"

namespace eng {
class GameObject;
}

namespace Pooling {

class Pool;
class PoolConfiguration;
class PoolFactories;

// The scene's pools: one per template, made on first use under this object.
class PoolService : public eng::Component, public IPoolService {
public:
    std::shared_ptr<PoolConfiguration> _defaultPoolConfig;
    std::vector<std::shared_ptr<PoolConfiguration>> _poolConfigs;
    // Keyed by the instance id of the template's object.
    std::map<int, eng::Ref<Pool>> _pools;
    // Keyed by the instance id of a handed-out item's object.
    std::map<int, eng::Ref<Pool>> _links;
    std::shared_ptr<PoolFactories> _factories;

    void Construct(std::shared_ptr<PoolFactories> factories) { _factories = std::move(factories); }

    void Initialize() override;
    eng::Component* SpawnItem(eng::Component* prefab) override;
    eng::Component* SpawnItem(eng::Component* prefab, eng::Transform* parent) override;
    eng::Component* SpawnItem(eng::Component* prefab, const glm::vec3& position, const glm::quat& rotation,
                              eng::Transform* parent) override;
    // An item the service did not hand out (or already took back) is logged and left alone.
    void DespawnItem(eng::Component* item, float delay) override;
    eng::Component* SpawnAndDespawnItemInTime(eng::Component* prefab, float timeToDespawn,
                                              const glm::vec3& position, const glm::quat& rotation,
                                              eng::Transform* parent) override;
    bool HasItemsToSpawnFor(eng::Component* item) override;

    Pool* GetPool(eng::Component* prefab);
    std::shared_ptr<PoolConfiguration> GetPoolConfig(eng::Component* prefab) const;
    Pool* GetPoolFromLink(eng::Component* clone) const;
    Pool* CreatePool(const std::shared_ptr<PoolConfiguration>& poolConfiguration);
};

}  // namespace Pooling
