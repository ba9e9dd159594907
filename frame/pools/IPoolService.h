/*
 * Sets the contract for pooled components and adds typed wrappers over it. Implementations
 * override the untyped virtual calls; callers can use the templates, which forward to them and
 * cast a spawned component back to the prefab's type.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {
// Only pointers to it appear here, so a declaration is enough.
class Transform;
}

namespace Pooling {

// Object pools keyed by template: copies are handed out and taken back instead of made and destroyed.
class IPoolService {
public:
    // Lets an implementation be destroyed through this interface.
    virtual ~IPoolService() = default;

    virtual void Initialize() = 0;
    // Works on the base type because virtual functions cannot be templates.
    virtual eng::Component* SpawnItem(eng::Component* prefab) = 0;
    virtual eng::Component* SpawnItem(eng::Component* prefab, eng::Transform* parent) = 0;
    virtual eng::Component* SpawnItem(eng::Component* prefab, const glm::vec3& position,
                                      const glm::quat& rotation, eng::Transform* parent) = 0;
    virtual void DespawnItem(eng::Component* item, float delay) = 0;
    virtual eng::Component* SpawnAndDespawnItemInTime(eng::Component* prefab, float timeToDespawn,
                                                      const glm::vec3& position, const glm::quat& rotation,
                                                      eng::Transform* parent) = 0;
    virtual bool HasItemsToSpawnFor(eng::Component* item) = 0;

    // T must derive from eng::Component. The cast gives null when the returned component is not a
    // T, so callers have to allow for null.
    template <typename T>
    T* Spawn(T* prefab) {
        return dynamic_cast<T*>(SpawnItem(prefab));
    }
    template <typename T>
    T* Spawn(T* prefab, eng::Transform* parent) {
        return dynamic_cast<T*>(SpawnItem(prefab, parent));
    }
    template <typename T>
    T* Spawn(T* prefab, const glm::vec3& position, const glm::quat& rotation, eng::Transform* parent) {
        return dynamic_cast<T*>(SpawnItem(prefab, position, rotation, parent));
    }
    // The default delay lives here; DespawnItem itself needs one passed.
    template <typename T>
    void Despawn(T* item, float delay = 0.0f) {
        DespawnItem(item, delay);
    }
    template <typename T>
    T* SpawnAndDespawnInTime(T* prefab, float timeToDespawn, const glm::vec3& position,
                             const glm::quat& rotation, eng::Transform* parent) {
        return dynamic_cast<T*>(SpawnAndDespawnItemInTime(prefab, timeToDespawn, position, rotation, parent));
    }
    template <typename T>
    bool HasItemsToSpawn(T* item) {
        return HasItemsToSpawnFor(item);
    }
};

}  // namespace Pooling
