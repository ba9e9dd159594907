/*
 * Finds the pool for a template and, for a handed-out item, the pool it came from, both by the
 * instance id of the game object. A spawn gets or creates the pool, takes an item from it and
 * records a link; a despawn uses up that link and passes the item on. Construct must supply the
 * factories before Initialize, because a pool created without them has no factory and cannot make
 * items.
 */
#include "frame/pools/PoolService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/pools/Pool.h"
#include "frame/pools/PoolConfiguration.h"
#include "frame/pools/PoolFactories.h"

namespace Pooling {

void PoolService::Initialize() {
    for (const auto& config : _poolConfigs) CreatePool(config);
}

eng::Component* PoolService::SpawnItem(eng::Component* prefab) {
    Pool* pool = GetPool(prefab);
    if (!pool) return nullptr;
    eng::Component* item = pool->SpawnItem();
    if (!item) return nullptr;
    // A recycled item keeps its one link.
    _links[item->GetGameObject().GetInstanceId()] = pool;
    return item;
}

eng::Component* PoolService::SpawnItem(eng::Component* prefab, eng::Transform* parent) {
    eng::Component* item = SpawnItem(prefab);
    if (item) item->GetTransform().SetParent(parent, false);
    return item;
}

eng::Component* PoolService::SpawnItem(eng::Component* prefab, const glm::vec3& position,
                                       const glm::quat& rotation, eng::Transform* parent) {
    eng::Component* item = SpawnItem(prefab);
    if (!item) return nullptr;
    eng::Transform& transform = item->GetTransform();
    // The position and rotation are written after the parent is set, so that reparenting cannot
    // shift the pose asked for.
    transform.SetParent(parent, true);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    return item;
}

void PoolService::DespawnItem(eng::Component* item, float delay) {
    if (!item) {
        eng::Log::Error("[###] PoolService: Despawn of a missing item ignored");
        return;
    }
    auto link = _links.find(item->GetGameObject().GetInstanceId());
    if (link == _links.end()) {
        eng::Log::Error(
            "[###] PoolService: '" + item->GetName() +
            "' was not handed out by the pool service (or was already taken back); Despawn ignored");
        return;
    }
    Pool* pool = link->second.Get();
    // The link goes at once, even for a delayed despawn: a second call during the delay finds no
    // link and is logged instead of starting another timer.
    _links.erase(link);
    if (!pool) return;
    if (delay > 0.0f) {
        pool->DespawnDelayed(item, delay);
    } else {
        pool->Despawn(item);
    }
}

eng::Component* PoolService::SpawnAndDespawnItemInTime(eng::Component* prefab, float timeToDespawn,
                                                       const glm::vec3& position, const glm::quat& rotation,
                                                       eng::Transform* parent) {
    eng::Component* item = SpawnItem(prefab, position, rotation, parent);
    // With a time of 0 or less, the item is already back in its pool when the caller receives it.
    if (item) DespawnItem(item, timeToDespawn);
    return item;
}

// Counts only stored items, so a pool that could still create or recycle one answers false. Asking
// also creates the pool if the template has none yet.
bool PoolService::HasItemsToSpawnFor(eng::Component* item) {
    Pool* pool = GetPool(item);
    return pool && pool->HasItemsToSpawn();
}

Pool* PoolService::GetPool(eng::Component* prefab) {
    if (!prefab) return nullptr;
    auto found = _pools.find(prefab->GetGameObject().GetInstanceId());
    // An entry whose pool object is gone falls through, and CreatePool overwrites it with a new
    // pool.
    if (found != _pools.end() && found->second) return found->second.Get();
    return CreatePool(GetPoolConfig(prefab));
}

std::shared_ptr<PoolConfiguration> PoolService::GetPoolConfig(eng::Component* prefab) const {
    for (const auto& config : _poolConfigs) {
        eng::Component* own = config ? config->Prefab.Get() : nullptr;
        // Matches on the game object, so any component of the template finds the entry; the items
        // are still made from the entry's own Prefab component.
        if (own && &own->GetGameObject() == &prefab->GetGameObject()) return config;
    }
    // The default is cloned because the template is written into the result, and the default is
    // shared by all templates without an entry.
    auto copy = _defaultPoolConfig ? _defaultPoolConfig->Clone() : std::make_shared<PoolConfiguration>();
    copy->_prefab = &prefab->GetGameObject();
    copy->Prefab = prefab;
    return copy;
}

Pool* PoolService::GetPoolFromLink(eng::Component* clone) const {
    auto found = _links.find(clone->GetGameObject().GetInstanceId());
    return found == _links.end() ? nullptr : found->second.Get();
}

Pool* PoolService::CreatePool(const std::shared_ptr<PoolConfiguration>& poolConfiguration) {
    eng::Component* prefab = poolConfiguration ? poolConfiguration->Prefab.Get() : nullptr;
    if (!prefab) {
        eng::Log::Error("[###] PoolService: a pool configuration has no template");
        return nullptr;
    }
    eng::GameObject* object = eng::GameObject::Create(prefab->GetName() + " Pool");
    auto* pool = object->AddComponent<Pool>();
    object->GetTransform().SetParent(&GetTransform(), false);
    pool->Construct(poolConfiguration, _factories ? _factories->GetFactory(poolConfiguration) : nullptr);
    pool->Initialize();
    _pools[prefab->GetGameObject().GetInstanceId()] = pool;
    return pool;
}

}  // namespace Pooling
