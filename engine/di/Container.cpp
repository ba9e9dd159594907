/*
 * Keeps bindings in a vector and maps contract types to indexes in it, so several types can share
 * one instance. A resolve searches this container and then its parents, has the owning container
 * create or return the instance, and casts it to the requested contract. Factories may resolve
 * further types, so creation recurses. Build runs the same creation step ahead of time for eager
 * and initializable bindings.
 */
#include "engine/di/Container.h"

#include <cxxabi.h>

#include <cstdlib>

namespace eng {

namespace {
bool Dead(const detail::ContainerBinding& binding) {
    return binding.SceneLife && !binding.SceneLife->Alive;
}
}  // namespace

std::string Container::Demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // The demangler allocates its buffer with malloc, so the text is copied before the free. On
    // failure the raw name is kept.
    std::string result = (status == 0 && readable) ? readable : name;
    std::free(readable);
    return result;
}

std::size_t Container::AddBinding(std::type_index type, std::string name,
                                  std::function<std::shared_ptr<void>(Container&)> factory,
                                  bool initializable, bool withInterfaces) {
    if (_entries.count(type)) throw BindingException("Duplicate binding for " + name);
    auto binding = std::make_unique<detail::ContainerBinding>();
    binding->Name = name;
    binding->Factory = std::move(factory);
    // Only a binding made with its interfaces joins the Initialize pass; a plain Bind of an
    // IInitializable is left out of it.
    binding->Initializable = initializable && withInterfaces;
    binding->WithInterfaces = withInterfaces;
    _bindings.push_back(std::move(binding));
    std::size_t index = _bindings.size() - 1;
    _entries.emplace(type, detail::ContainerEntry{index, nullptr, this});
    return index;
}

void Container::AddAlias(std::type_index type, std::string name, std::size_t index,
                         std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast) {
    if (_entries.count(type)) throw BindingException("Duplicate binding for " + name);
    _entries.emplace(type, detail::ContainerEntry{index, std::move(cast), this});
}

void Container::SetInitializer(std::size_t index,
                               std::function<IInitializable*(const std::shared_ptr<void>&)> view) {
    _bindings[index]->AsInitializable = std::move(view);
}

const detail::ContainerEntry* Container::FindBinding(std::type_index type) const {
    for (const Container* c = this; c; c = c->_parent) {
        auto it = c->_entries.find(type);
        if (it == c->_entries.end()) continue;
        const auto& life = c->_bindings[it->second.Index]->SceneLife;
        if (life && !life->Alive) continue;  // a destroyed scene object: as if never bound here
        return &it->second;
    }
    return nullptr;
}

std::shared_ptr<void> Container::InstanceOf(std::size_t index) {
    detail::ContainerBinding& b = *_bindings[index];
    if (b.Instance) return b.Instance;
    if (!b.Factory)
        throw BindingException("Binding for " + b.Name + " has neither an instance nor a factory");
    // If A needs B and B needs A, the second request for A finds its flag still set and throws.
    // Each level clears its own flag on the way out, so a later resolve can try again.
    if (b.Creating) throw BindingException("Circular dependency while creating " + b.Name);
    b.Creating = true;
    try {
        std::shared_ptr<void> made = b.Factory(*this);
        b.Creating = false;
        if (!made) throw BindingException("The factory of " + b.Name + " returned null");
        b.Instance = std::move(made);
    } catch (...) {
        b.Creating = false;
        throw;
    }
    return b.Instance;
}

std::shared_ptr<void> Container::ResolveRaw(std::type_index type) {
    const detail::ContainerEntry* entry = FindBinding(type);
    if (!entry) return nullptr;
    // The owner runs the factory, not the container that was asked, so a parent's binding takes
    // its dependencies from the parent and its children share the instance.
    std::shared_ptr<void> self = entry->Owner->InstanceOf(entry->Index);
    return entry->Cast ? entry->Cast(self) : self;
}

void Container::Build() {
    if (_built) return;
    // Set before the work, so a Build call made from a factory or an Initialize returns at once.
    _built = true;
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i]->Eager && !Dead(*_bindings[i])) InstanceOf(i);
    // Every initializable exists before the first Initialize runs, so one may reach another.
    std::vector<IInitializable*> targets;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        detail::ContainerBinding& b = *_bindings[i];
        // InstanceOf creates a lazy initializable here too, so NonLazy is not needed for it.
        if (b.Initializable && b.AsInitializable && !Dead(b))
            targets.push_back(b.AsInitializable(InstanceOf(i)));
    }
    for (IInitializable* target : targets) target->Initialize();
}

}  // namespace eng
