/*
 * Moves items between a stored list and a spawned list, while a third list holds every item made
 * and is measured against the capacity. A spawn takes the item stored longest, and with none
 * stored it either recycles the one out longest or makes a new one. A despawn puts the item at the
 * back of the stored list. Construct has to run before Initialize or any spawn, since both read
 * the configuration.
 */
#include "frame/pools/Pool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/pools/Extensions.h"
#include "frame/pools/IPoolable.h"

namespace Pooling {

void Pool::Construct(std::shared_ptr<PoolConfiguration> poolConfiguration,
                     std::shared_ptr<IPoolableItemFactory> factory) {
    _poolConfiguration = std::move(poolConfiguration);
    _factory = std::move(factory);
}

void Pool::Initialize() {
    for (int i = 0; i < _poolConfiguration->Preload; ++i) CreateNewItem();
}

eng::Component* Pool::CreateNewItem() {
    if (!_factory) return nullptr;
    const int capacity = _poolConfiguration->Capacity;
    // A capacity of 0 means no limit.
    if (capacity != 0 && static_cast<int>(_totalItems.size()) >= capacity) return nullptr;
    eng::Component* item = _factory->Create(&GetTransform());
    if (!item) return nullptr;
    StoreItem(item);
    _totalItems.emplace_back(item);
    return item;
}

void Pool::StoreItem(eng::Component* item) {
    _storedItems.emplace_back(item);
    Remove(_spawnedItems, item);
    item->GetTransform().SetParent(&GetTransform(), true);
    item->GetGameObject().SetActive(false);
}

eng::Component* Pool::GetItemToSpawn() {
    _lastSpawnRecycled = false;
    if (!_storedItems.empty()) {
        // A stored item whose object was destroyed counts as none.
        return _storedItems.front().Get();
    }
    // With Recycle on, the pool stops growing once it has made an item, even below capacity: with
    // Preload 3 and Capacity 10, a fourth spawn takes back the first item that went out.
    if (_poolConfiguration->Recycle && !_totalItems.empty()) {
        if (_spawnedItems.empty()) return nullptr;
        eng::Component* oldest = _spawnedItems.front().Get();
        if (!oldest) {
            _spawnedItems.erase(_spawnedItems.begin());
            return nullptr;
        }
        // Going through Despawn gives the item its OnDespawn before the next OnSpawn and leaves it
        // in the stored list, where SpawnItem expects to find and remove it.
        Despawn(oldest);
        _lastSpawnRecycled = true;
        return oldest;
    }
    return CreateNewItem();
}

eng::Component* Pool::SpawnItem() {
    eng::Component* item = GetItemToSpawn();
    if (!item) return nullptr;
    Remove(_storedItems, item);
    _spawnedItems.emplace_back(item);
    item->GetTransform().SetParent(nullptr, true);
    item->GetGameObject().SetActive(true);
    if (auto* poolable = dynamic_cast<IPoolable*>(item)) poolable->OnSpawn();
    return item;
}

void Pool::Despawn(eng::Component* item) {
    if (!item || !Contains(_spawnedItems, item)) return;
    // The item hears of its return while it is still active and in place; StoreItem then reparents
    // and deactivates it.
    if (auto* poolable = dynamic_cast<IPoolable*>(item)) poolable->OnDespawn();
    StoreItem(item);
}

void Pool::DespawnDelayed(eng::Component* item, float delay) {
    eng::Ref<eng::Component> ref(item);
    Extensions::DelayedInvoke(*this, delay, [this, ref] {
        if (eng::Component* alive = ref.Get()) Despawn(alive);
    });
}

bool Pool::HasItemsToSpawn() const {
    return !_storedItems.empty();
}

bool Pool::Contains(const std::vector<eng::Ref<eng::Component>>& list, const eng::Component* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const eng::Ref<eng::Component>& r) { return r.Get() == item; });
}

void Pool::Remove(std::vector<eng::Ref<eng::Component>>& list, const eng::Component* item) {
    auto it = std::find_if(list.begin(), list.end(),
                           [item](const eng::Ref<eng::Component>& r) { return r.Get() == item; });
    if (it != list.end()) list.erase(it);
}

}  // namespace Pooling
