#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Pooling {

// How one template is pooled: limits, preload, recycling and the factory class that makes its items.
class PoolConfiguration {
public:
    eng::Ref<eng::GameObject> _prefab;
    int Capacity = 0;
    int Preload = 0;
    bool Recycle = false;
    eng::Ref<eng::Component> Prefab;
    std::string FactoryTypeSerialized;

    // A new configuration with all six fields copied.
    std::shared_ptr<PoolConfiguration> Clone() const { return std::make_shared<PoolConfiguration>(*this); }

    // A new configuration for `prefab`'s component of type T, with the limits and factory copied.
    template <typename T>
    std::shared_ptr<PoolConfiguration> Clone(eng::GameObject* prefab) const {
        auto copy = Clone();
        copy->_prefab = prefab;
        copy->Prefab = prefab ? static_cast<eng::Component*>(prefab->GetComponent<T>()) : nullptr;
        return copy;
    }
};

}  // namespace Pooling
