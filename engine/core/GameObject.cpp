/*
 * Creates, activates and destroys game objects together with their components and children. A new
 * object is registered, given its Transform, linked to a parent or the scene roots, and only then
 * activated. Changes of activity and destruction pass down the tree. Callbacks can change the
 * object in mid-loop, so state flags are set before each call and tested again afterwards.
 * _components and _componentTypes share their indexes and must change together.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/LifecycleCall.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace eng {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before the object they point to; the transform last.
    while (_components.size() > 1) {
        _componentTypes.pop_back();
        _components.pop_back();
    }
    // At most one entry is left, the Transform, because CreateInternal attaches it before any
    // other component.
    _componentTypes.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateInternal(std::move(name), parent, std::make_unique<Transform>(), TypeIdOf<Transform>());
}

GameObject* GameObject::CreateInternal(std::string name, Transform* parent,
                                       std::unique_ptr<Transform> transform, ComponentTypeId transformType) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    SceneManager::RegisterObject(object, std::move(owned));
    object->_transform = transform.get();
    // Set before Attach, which copies the id into _componentTypes.
    transform->_typeId = transformType;
    object->Attach(std::move(transform));
    if (parent) {
        object->_scene = &parent->GetGameObject().GetScene();
        object->_transform->_parent = parent;
        parent->_children.push_back(object->_transform);
    } else {
        object->_scene = &SceneManager::GetActiveScene();
        object->_scene->_roots.push_back(object);
    }
    // Must follow the linking above: it reads the parent to work out the state, and the callbacks
    // it runs may ask for the parent or the scene.
    object->UpdateActiveInHierarchy();
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    _componentTypes.push_back(c->_typeId);
    SceneManager::RegisterComponent(c);
    // On an inactive object the component is only stored; UpdateActiveInHierarchy calls its Awake
    // when the object first becomes active.
    if (!_activeInHierarchy) return;
    c->_awake = true;
    LifecycleCall(*c, "Awake", [c] { c->Awake(); });
    // Everything is tested again because Awake may have changed it: if Awake calls
    // SetEnabled(false), _enabled is now false and OnEnable is skipped.
    if (c->_enabled && _activeInHierarchy && !c->_live && c->IsAlive() && !c->IsDestroyRequested()) {
        c->_live = true;
        LifecycleCall(*c, "OnEnable", [c] { c->OnEnable(); });
        if (!c->_started) SceneManager::QueueStart(c);
    }
}

std::size_t GameObject::ChildCount() const {
    return _transform->ChildCount();
}

GameObject* GameObject::Child(std::size_t index) const {
    return &_transform->GetChild(index)->GetGameObject();
}

GameObject* GameObject::Parent() const {
    Transform* p = _transform->GetParent();
    return p ? &p->GetGameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    if (!IsAlive()) return;
    GameObject* parent = Parent();
    // An object whose own flag is true still counts as inactive below an inactive parent. When the
    // result is unchanged, the return below also skips the children, since they depend on this
    // object only through that value.
    bool now = _activeSelf && (parent ? parent->_activeInHierarchy : true);
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (now) {
        // Goes by index and reads the size each time, because a callback may add components.
        // Attach wakes those itself, and _awake and _live keep this loop from repeating the calls.
        // It ends early if a callback deactivates the object.
        for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
            Component* c = _components[i].get();
            if (!c->IsAlive() || c->IsDestroyRequested()) continue;
            if (!c->_awake) {
                c->_awake = true;
                LifecycleCall(*c, "Awake", [c] { c->Awake(); });
            }
            if (c->_enabled && _activeInHierarchy && !c->_live) {
                c->_live = true;
                LifecycleCall(*c, "OnEnable", [c] { c->OnEnable(); });
                if (!c->_started) SceneManager::QueueStart(c);
            }
        }
    } else {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->_live) {
                c->_live = false;
                LifecycleCall(*c, "OnDisable", [c] { c->OnDisable(); });
            }
            // Runs for disabled components too: routines end with the object's activity, whereas
            // SetEnabled(false) does not stop them.
            c->StopAllRoutines();
        }
    }
    std::vector<Transform*> children = _transform->Children();
    for (Transform* child : children) child->GetGameObject().UpdateActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (Transform* child : _transform->Children()) child->GetGameObject().SetSceneRecursive(scene);
}

void GameObject::DestroyNow() {
    DestroyTree();
}

void GameObject::DestroyTree() {
    if (!IsAlive()) return;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        c->StopAllRoutines();
        if (c->_live) {
            c->_live = false;
            LifecycleCall(*c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    // A second loop, so that every live component gets OnDisable before the first OnDestroy runs.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_awake && c->IsAlive()) LifecycleCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
        c->StopAllRoutines();
    }
    // A copy is needed, as each child removes itself from _children in its own DestroyTree.
    // Children go while this object is still in the hierarchy.
    std::vector<Transform*> children = _transform->Children();
    for (Transform* child : children) child->GetGameObject().DestroyTree();
    // Leave the hierarchy, then go.
    if (Transform* parent = _transform->GetParent()) {
        auto& siblings = parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), _transform), siblings.end());
        _transform->_parent = nullptr;
    } else if (_scene) {
        auto& roots = _scene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    // Does the work of Component::DestroyNow by hand, since that would erase from the list being
    // walked and refuses the Transform.
    for (auto& c : _components) {
        SceneManager::UnregisterComponent(c.get());
        c->MarkDead();
    }
    MarkDead();
    SceneManager::ReleaseObject(this);  // frees this
}

}  // namespace eng
