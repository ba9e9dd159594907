/*
 * Makes pool items by copying the configured template and returning the component of the copy that
 * corresponds to the template's. The copy comes from the prefab registry or from a recipe on the
 * template, and either way the container is passed along. The template is looked up on each call,
 * so one that has gone missing gives a logged error and null, which the pool treats as no item.
 */
#include "frame/pools/PoolableItemFactory.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "frame/pools/PoolConfiguration.h"
#include "frame/pools/PrefabRecipe.h"

namespace Pooling {

PoolableItemFactory::PoolableItemFactory(eng::Container* instantiator,
                                         std::shared_ptr<PoolConfiguration> poolConfiguration)
    : _instantiator(instantiator), _poolConfiguration(std::move(poolConfiguration)) {}

std::shared_ptr<PoolableItemFactory> PoolableItemFactory::Create(eng::Container& container) {
    return std::make_shared<PoolableItemFactory>(&container, container.Resolve<PoolConfiguration>());
}

// The record lets TypeSerializer find this class by TYPE_NAME; its function builds the factory
// from whichever container the caller passes in.
TypeSerializer::Type PoolableItemFactory::SerializedType() {
    return TypeSerializer::Type{TYPE_NAME,
                                typeid(PoolableItemFactory),
                                {typeid(IPoolableItemFactory)},
                                [](eng::Container& c) -> std::shared_ptr<IPoolableItemFactory> {
                                    return c.Instantiate<PoolableItemFactory>();
                                }};
}

eng::Component* PoolableItemFactory::Create(eng::Transform* parent) {
    eng::Component* prefab = _poolConfiguration->Prefab.Get();
    if (!prefab) {
        eng::Log::Error("[###] PoolableItemFactory: the pool's template is missing");
        return nullptr;
    }
    eng::GameObject* copy = nullptr;
    // A template that carries both components is copied by the registry; the recipe is the second
    // choice.
    if (prefab->GetGameObject().GetComponent<eng::Prefab>()) {
        // Built from a registered template: the registry makes the copy.
        copy = eng::Prefabs::InstantiateLike(prefab->GetGameObject(), *_instantiator, nullptr);
    } else if (auto* recipe = prefab->GetGameObject().GetComponent<PrefabRecipe>(); recipe && recipe->Build) {
        copy = recipe->Build(*_instantiator, nullptr);
    } else {
        eng::Log::Error("[###] PoolableItemFactory: template '" + prefab->GetName() + "' cannot be copied");
        return nullptr;
    }
    if (!copy) return nullptr;
    eng::Component* item = nullptr;
    const std::type_info& prefabType = typeid(*prefab);
    for (const auto& component : copy->Components()) {
        const eng::Component& candidate = *component;
        // Compares the runtime types for an exact match, so a derived class does not count. If the
        // copy has several components of the type, the first one is taken.
        if (typeid(candidate) == prefabType) {
            item = component.get();
            break;
        }
    }
    if (!item) {
        eng::Log::Error("[###] PoolableItemFactory: the copy of '" + prefab->GetName() +
                        "' lacks the template's component");
        return nullptr;
    }
    // Both ways of copying pass a null parent, so the item is placed under the pool only here,
    // once its component is known.
    item->GetTransform().SetParent(parent, true);
    return item;
}

}  // namespace Pooling
