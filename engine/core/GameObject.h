#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Scene;
class Transform;

/// An object in a scene: a name, a tag, a layer, an active flag, a Transform and components.
/// Created with GameObject::Create into the active scene; owned by the engine; destroyed with Destroy.
class GameObject final : public Object {
public:
    /// Creates an active object in the active scene (under `parent` when given; it then joins the
    /// parent's scene) with a plain Transform.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// As Create, with a transform of type TTransform (a Transform subclass, e.g. a UI rect transform).
    template <typename TTransform>
    static GameObject* CreateWith(std::string name = "GameObject", Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateInternal(std::move(name), parent, std::make_unique<TTransform>(),
                              TypeIdOf<TTransform>());
    }

    ~GameObject() override;

    /// The object's name.
    const std::string& GetName() const override { return _name; }
    /// Renames the object.
    void SetName(std::string name) override { _name = std::move(name); }

    /// The object's transform (always present, first component).
    Transform& GetTransform() const { return *_transform; }
    /// The scene that holds this object.
    Scene& GetScene() const { return *_scene; }

    /// The tag ("Untagged" by default).
    const std::string& GetTag() const { return _tag; }
    /// Sets the tag.
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// True when the tag equals `tag`.
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// The layer (0 by default).
    int GetLayer() const { return _layer; }
    /// Sets the layer.
    void SetLayer(int layer) { _layer = layer; }

    /// Sets the object's own active flag; components below get Awake/OnEnable/OnDisable as their live state
    /// changes, and deactivation stops their routines.
    void SetActive(bool active);
    /// The object's own active flag.
    bool ActiveSelf() const { return _activeSelf; }
    /// True when the object and all its ancestors are active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    /// Adds a component constructed from `args`; when the object is active it is awoken (and enabled) at
    /// once.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->_callbacks = detail::FrameCallbacksOf<T>();
        raw->_typeId = TypeIdOf<T>();
        Attach(std::move(component));
        return raw;
    }
    /// First live component of type T (its class, a base class or an interface of it), or null.
    template <typename T>
    T* GetComponent() const {
        auto row = ComponentTypes::Row::For<T>();
        for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
            Component* c = _components[i].get();
            T* t = ComponentTypes::Apply<T>(c, row.Offset(_componentTypes[i], c));
            if (t && !c->IsDestroyRequested()) return t;
        }
        return nullptr;
    }
    /// Every live component of type T, in order.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        auto row = ComponentTypes::Row::For<T>();
        for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
            Component* c = _components[i].get();
            T* t = ComponentTypes::Apply<T>(c, row.Offset(_componentTypes[i], c));
            if (t && !c->IsDestroyRequested()) result.push_back(t);
        }
        return result;
    }
    /// First component of type T on this object or its descendants, depth first; inactive objects are
    /// searched only with `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (std::size_t i = 0; i < ChildCount(); ++i)
            if (T* found = Child(i)->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    /// Every component of type T on this object and its descendants, depth first.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }
    /// First component of type T on this object or its ancestors, or null.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    /// The components, the transform first (includes ones whose destruction is pending).
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Number of child objects.
    std::size_t ChildCount() const;
    /// Child object `index` (in sibling order).
    GameObject* Child(std::size_t index) const;
    /// Parent object, or null for a root.
    GameObject* Parent() const;

protected:
    void DestroyNow() override;

private:
    friend class SceneManager;
    friend class Transform;
    friend class Component;
    GameObject(std::string name);
    static GameObject* CreateInternal(std::string name, Transform* parent,
                                      std::unique_ptr<Transform> transform, ComponentTypeId transformType);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    void DestroyTree();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (std::size_t i = 0; i < ChildCount(); ++i) Child(i)->CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    // The exact class of each component, beside _components: look-ups read this, not the components.
    std::vector<ComponentTypeId> _componentTypes;
    std::size_t _registryIndex = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace eng
