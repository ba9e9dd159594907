#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/BindingException.h"
#include "engine/di/IInitializable.h"

namespace eng {

class Container;

namespace detail {
struct ContainerBinding;
struct ContainerEntry;
}  // namespace detail

namespace detail {
template <typename T, typename = void>
struct HasCreate : std::false_type {};
template <typename T>
struct HasCreate<T, std::void_t<decltype(T::Create(std::declval<Container&>()))>> : std::true_type {};
}  // namespace detail

/// A dependency-injection container. Bindings map a contract type to a single instance per container
/// (created lazily on first Resolve, or eagerly by Build), to a given instance, or through a factory.
/// Constructor dependencies are declared explicitly: a FromFactory lambda, or a static
/// `std::shared_ptr<T> Create(Container&)` on the type; otherwise the type is default-constructed.
/// A child container sees its parent's bindings. Main thread only.
class Container {
public:
    Container() = default;
    /// A child container that falls back to `parent` for bindings it does not have.
    explicit Container(Container* parent) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// One binding being described; returned by the Bind family.
    template <typename TContract>
    class BindingBuilder {
    public:
        BindingBuilder(Container& container, std::size_t index) : _container(container), _index(index) {}
        /// Creates the instance as TImplementation (a type derived from the contract).
        template <typename TImplementation>
        BindingBuilder& To() {
            static_assert(std::is_base_of_v<TContract, TImplementation> ||
                          std::is_same_v<TContract, TImplementation>);
            Slot().Factory = [](Container& c) -> std::shared_ptr<void> {
                return std::static_pointer_cast<TContract>(c.Instantiate<TImplementation>());
            };
            return *this;
        }
        /// Creates the instance with `factory` (its constructor dependencies resolved there).
        template <typename F>
        BindingBuilder& FromFactory(F factory) {
            Slot().Factory = [factory](Container& c) -> std::shared_ptr<void> {
                std::shared_ptr<TContract> made = factory(c);
                return made;
            };
            return *this;
        }
        /// Uses a given instance.
        BindingBuilder& FromInstance(std::shared_ptr<TContract> instance) {
            Slot().Instance = std::move(instance);
            Slot().Factory = nullptr;
            return *this;
        }
        /// One instance per container (the default).
        BindingBuilder& AsSingle() { return *this; }
        /// Creates the instance while the container is built, in binding order.
        BindingBuilder& NonLazy() {
            Slot().Eager = true;
            return *this;
        }

    private:
        detail::ContainerBinding& Slot();
        Container& _container;
        std::size_t _index;
    };

    /// Binds T to a single instance of itself.
    template <typename T>
    BindingBuilder<T> Bind() {
        std::size_t index = AddBinding(typeid(T), TypeName<T>(), DefaultFactory<T>(),
                                       std::is_base_of_v<IInitializable, T>, false);
        return BindingBuilder<T>(*this, index);
    }
    /// Binds T and the listed interfaces to one single instance of T; when T is an IInitializable, the
    /// container calls its Initialize after Build, in binding order.
    template <typename T, typename... Interfaces>
    BindingBuilder<T> BindInterfacesAndSelfTo() {
        std::size_t index = AddBinding(typeid(T), TypeName<T>(), DefaultFactory<T>(),
                                       std::is_base_of_v<IInitializable, T>, true);
        if constexpr (std::is_base_of_v<IInitializable, T>)
            SetInitializer(index, [](const std::shared_ptr<void>& self) -> IInitializable* {
                return static_cast<T*>(self.get());
            });
        (BindAlias<T, Interfaces>(index), ...);
        return BindingBuilder<T>(*this, index);
    }
    /// Binds T to a given instance (a shared one).
    template <typename T>
    BindingBuilder<T> BindInstance(std::shared_ptr<T> instance) {
        return Bind<T>().FromInstance(std::move(instance));
    }
    /// Binds T to an object owned elsewhere (e.g. a scene object); the container never deletes it. When the
    /// instance is a scene object, the binding reads as missing once that object is destroyed.
    template <typename T>
    BindingBuilder<T> BindInstance(T* instance);

    /// The instance bound to T here or in a parent; throws BindingException when none is.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        std::shared_ptr<T> found = TryResolve<T>();
        if (!found) throw BindingException("No binding for " + TypeName<T>());
        return found;
    }
    /// The instance bound to T here or in a parent, or null.
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T)));
    }
    /// True when T is bound here or in a parent.
    template <typename T>
    bool HasBinding() const {
        return FindBinding(typeid(T)) != nullptr;
    }
    /// A new T (not bound) made like a binding's instance: T::Create(*this) when it exists, else T().
    template <typename T>
    std::shared_ptr<T> Instantiate() {
        if constexpr (detail::HasCreate<T>::value)
            return T::Create(*this);
        else if constexpr (std::is_default_constructible_v<T>)
            return std::make_shared<T>();
        else
            throw BindingException(TypeName<T>() +
                                   " needs a factory (FromFactory or a static Create(Container&))");
    }

    /// Creates the eager instances in binding order, then every IInitializable bound with
    /// BindInterfacesAndSelfTo, then calls their Initialize in binding order. Runs once; later calls do
    /// nothing.
    void Build();
    /// True once Build has run.
    bool IsBuilt() const { return _built; }
    /// The parent, or null.
    Container* Parent() const { return _parent; }

    /// A readable name of T for messages.
    template <typename T>
    static std::string TypeName() {
        return Demangle(typeid(T).name());
    }
    /// Demangles a type name.
    static std::string Demangle(const char* name);

private:
    template <typename T>
    static std::shared_ptr<ObjectLife> LifeOf(T* instance) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return instance ? static_cast<const Object*>(instance)->Life() : nullptr;
        } else if constexpr (std::is_polymorphic_v<T>) {
            // An interface of a scene object (bound once, so one cast).
            const auto* object = dynamic_cast<const Object*>(instance);
            return object ? object->Life() : nullptr;
        } else {
            return nullptr;
        }
    }
    template <typename T>
    std::function<std::shared_ptr<void>(Container&)> DefaultFactory() {
        return [](Container& c) -> std::shared_ptr<void> { return c.Instantiate<T>(); };
    }
    template <typename T, typename I>
    void BindAlias(std::size_t index) {
        static_assert(std::is_base_of_v<I, T>);
        AddAlias(typeid(I), TypeName<I>(), index,
                 [](const std::shared_ptr<void>& self) -> std::shared_ptr<void> {
                     return std::static_pointer_cast<I>(std::static_pointer_cast<T>(self));
                 });
    }
    std::size_t AddBinding(std::type_index type, std::string name,
                           std::function<std::shared_ptr<void>(Container&)> factory, bool initializable,
                           bool withInterfaces);
    void AddAlias(std::type_index type, std::string name, std::size_t index,
                  std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast);
    void SetInitializer(std::size_t index, std::function<IInitializable*(const std::shared_ptr<void>&)> view);
    std::shared_ptr<void> ResolveRaw(std::type_index type);
    std::shared_ptr<void> InstanceOf(std::size_t index);
    const detail::ContainerEntry* FindBinding(std::type_index type) const;

    Container* _parent = nullptr;
    std::vector<std::unique_ptr<detail::ContainerBinding>> _bindings;
    std::unordered_map<std::type_index, detail::ContainerEntry> _entries;
    bool _built = false;
};

namespace detail {

/// One binding of a container.
struct ContainerBinding {
    std::string Name;
    std::function<std::shared_ptr<void>(Container&)> Factory;
    std::shared_ptr<void> Instance;
    // Set for a scene object bound by pointer: the binding is gone once the object is destroyed.
    std::shared_ptr<ObjectLife> SceneLife;
    bool Eager = false;
    bool Initializable = false;
    bool WithInterfaces = false;
    bool Creating = false;
    // Initialize must reach the IInitializable base of the concrete object.
    std::function<IInitializable*(const std::shared_ptr<void>&)> AsInitializable;
};

/// What a contract type maps to: a binding, and how to view its instance as that contract.
struct ContainerEntry {
    std::size_t Index;
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> Cast;  // null: same type
    Container* Owner;  // the container that holds the binding
};

}  // namespace detail

// Defined here, where the binding type is complete (clang checks the body at its definition).
template <typename T>
Container::BindingBuilder<T> Container::BindInstance(T* instance) {
    BindingBuilder<T> builder = Bind<T>().FromInstance(std::shared_ptr<T>(instance, [](T*) {}));
    _bindings.back()->SceneLife = LifeOf(instance);
    return builder;
}

template <typename TContract>
detail::ContainerBinding& Container::BindingBuilder<TContract>::Slot() {
    return *_container._bindings[_index];
}

}  // namespace eng
