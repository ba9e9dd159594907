#pragma once

namespace eng {
class Component;
class Transform;
}  // namespace eng

namespace Pooling {

// Makes the items of one pool.
class IPoolableItemFactory {
public:
    virtual ~IPoolableItemFactory() = default;
    // A new item component created under `parent`.
    virtual eng::Component* Create(eng::Transform* parent) = 0;
};

}  // namespace Pooling
