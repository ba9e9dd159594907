#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"

namespace eng {

class Transform;

/// The registry of templates (what an editor's prefab would hold), one per Application.
///
/// The contract of a template:
/// - It is a builder function registered by name (enemy, hero, pop-up, marker...). Registering a name
///   again replaces its builder.
/// - The builder makes one object tree under `parent` (null: a root of the active scene) and returns
///   its root. It adds the components, wires the references between them (what an editor would have
///   wired), and sets their template data (stats, colours, sizes). It takes what its components need
///   from the container it is given (their Construct calls), never from globals; the container is the
///   scene's when a scene builder, a factory or a pool of that scene asks.
/// - It must make a fresh tree on every call and may be called at any time of a frame. Components wake
///   as the builder adds them when `parent` is active; a builder that must finish wiring before Awake
///   builds under an inactive object of its own and activates it last.
/// - Instantiate marks the root with a Prefab component naming the template, so a pool or a factory
///   handed any copy (or the template object) can make more.
class Prefabs {
public:
    /// Makes one tree of a template; see the class comment.
    using Builder = std::function<GameObject*(Container& container, Transform* parent)>;

    /// Registers `builder` as template `name` of the current application (replacing an earlier one).
    static void Register(std::string name, Builder builder);
    /// True when `name` is registered.
    static bool IsRegistered(std::string_view name);
    /// Builds a new copy of template `name` under `parent`, injected from `container`. Logs an error and
    /// returns null for an unknown name, a builder that returns null, or one that throws.
    static GameObject* Instantiate(std::string_view name, Container& container, Transform* parent = nullptr);
    /// As Instantiate; the copy's component T (on its root), or null (logged) when it has none.
    template <typename T>
    static T* Instantiate(std::string_view name, Container& container, Transform* parent = nullptr) {
        GameObject* copy = Instantiate(name, container, parent);
        return copy ? ComponentOf<T>(*copy, name) : nullptr;
    }
    /// A new copy of the template that `original` (a copy or the template object, or a component on its
    /// root) was built from; null (logged) when it was not built from a template.
    static GameObject* InstantiateLike(const GameObject& original, Container& container,
                                       Transform* parent = nullptr);

    /// The template object of `name`, which never wakes: what pools are keyed by and what scene fields that
    /// hold "the prefab" point at. Without `holder`, one copy is built on first request under the active
    /// scene's inactive "[Templates]" object and kept (built again once its scene has gone). With `holder`
    /// (which the caller keeps inactive, e.g. in objects kept across loads), a new template object is
    /// built there and the caller keeps it.
    static GameObject* Template(std::string_view name, Container& container, Transform* holder = nullptr);
    /// The template object's component T, or null (logged).
    template <typename T>
    static T* Template(std::string_view name, Container& container, Transform* holder = nullptr) {
        GameObject* object = Template(name, container, holder);
        return object ? ComponentOf<T>(*object, name) : nullptr;
    }

    /// The registry's state (a system of the Application).
    struct Registry {
        std::map<std::string, Builder, std::less<>> Builders;
        std::map<std::string, Ref<GameObject>, std::less<>> Templates;
    };

private:
    template <typename T>
    static T* ComponentOf(GameObject& object, std::string_view name) {
        T* component = object.GetComponent<T>();
        if (!component) LogMissingComponent(name, Container::TypeName<T>());
        return component;
    }
    static void LogMissingComponent(std::string_view name, const std::string& type);
};

}  // namespace eng
