#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/pools/IPoolableItemFactory.h"
#include "frame/pools/PoolConfiguration.h"

namespace Pooling {

// The items of one template: stored ones wait inactive under the pool, spawned ones are out in the scene.
// The pool never destroys items.
class Pool : public eng::Component {
public:
    std::vector<eng::Ref<eng::Component>> _storedItems;
    std::vector<eng::Ref<eng::Component>> _spawnedItems;
    std::vector<eng::Ref<eng::Component>> _totalItems;
    std::shared_ptr<PoolConfiguration> _poolConfiguration;
    std::shared_ptr<IPoolableItemFactory> _factory;

    void Construct(std::shared_ptr<PoolConfiguration> poolConfiguration,
                   std::shared_ptr<IPoolableItemFactory> factory);
    // Creates `Preload` items.
    void Initialize();

    // Hands out an item, or null when the pool is at capacity and does not recycle.
    template <typename T>
    T* Spawn(const T* /*prefab*/) {
        return dynamic_cast<T*>(SpawnItem());
    }
    eng::Component* SpawnItem();

    // Takes back an item that is handed out; anything else is left alone.
    void Despawn(eng::Component* item);
    // Takes the item back after `delay` seconds of game time.
    void DespawnDelayed(eng::Component* item, float delay);
    bool HasItemsToSpawn() const;

    // True when the last SpawnItem recycled an item that was already out.
    bool LastSpawnRecycled() const { return _lastSpawnRecycled; }

private:
    eng::Component* CreateNewItem();
    eng::Component* GetItemToSpawn();
    void StoreItem(eng::Component* item);
    static bool Contains(const std::vector<eng::Ref<eng::Component>>& list, const eng::Component* item);
    static void Remove(std::vector<eng::Ref<eng::Component>>& list, const eng::Component* item);

    bool _lastSpawnRecycled = false;
};

}  // namespace Pooling
