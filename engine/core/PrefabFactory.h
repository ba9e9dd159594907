#pragma once

#include <memory>
#include <string>

#include "engine/core/Prefabs.h"

namespace eng {

/// Makes copies of one template, injected from the container it was made for: a scene installer binds
/// one per template (container.BindInstance(PrefabFactory<Arrow>::For("Arrow", container))) and the
/// components that spawn copies take it in their Construct.
template <typename T>
class PrefabFactory {
public:
    PrefabFactory(std::string name, Container& container) : _name(std::move(name)), _container(&container) {}
    /// A factory of template `name` injected from `container` (which must outlive it).
    static std::shared_ptr<PrefabFactory> For(std::string name, Container& container) {
        return std::make_shared<PrefabFactory>(std::move(name), container);
    }

    /// A new copy under `parent`; null (logged) when the template is unknown or lacks a T.
    T* Create(Transform* parent = nullptr) const {
        return Prefabs::Instantiate<T>(_name, *_container, parent);
    }
    /// The template object's T (what pools are keyed by).
    T* Template() const { return Prefabs::Template<T>(_name, *_container); }
    /// The template's name.
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    Container* _container;
};

}  // namespace eng
