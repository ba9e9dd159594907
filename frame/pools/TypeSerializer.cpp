/*
 * Keeps one list of class records for the whole process and searches it in order by name, type id
 * or interface. Register keeps names unique, so a lookup by name has at most one match.
 */
#include "frame/pools/TypeSerializer.h"

#include <algorithm>

#include "frame/pools/PoolableItemFactory.h"

namespace Pooling {

// The list is built on the first call, so it is ready even for a Register that runs during static
// initialization.
std::vector<TypeSerializer::Type>& TypeSerializer::Registry() {
    // The game's one factory class is known from the start.
    static std::vector<Type> registry{PoolableItemFactory::SerializedType()};
    return registry;
}

void TypeSerializer::Register(Type type) {
    auto& registry = Registry();
    auto it =
        std::find_if(registry.begin(), registry.end(), [&](const Type& t) { return t.Name == type.Name; });
    if (it != registry.end()) {
        *it = std::move(type);
    } else {
        registry.push_back(std::move(type));
    }
}

std::string TypeSerializer::Serialize(const std::type_info& type) {
    for (const Type& t : Registry())
        if (t.Id == std::type_index(type)) return t.Name;
    return {};
}

// The pointer leads into the registry vector, and a later Register may reallocate it, so use the
// result before registering more classes.
const TypeSerializer::Type* TypeSerializer::Deserialize(const std::string& typeName) {
    for (const Type& t : Registry())
        if (t.Name == typeName) return &t;
    return nullptr;
}

std::vector<std::string> TypeSerializer::TypesImplementing(const std::type_info& interfaceType) {
    std::vector<std::string> names;
    for (const Type& t : Registry()) {
        const bool assignable = t.Id == std::type_index(interfaceType) ||
                                std::find(t.Interfaces.begin(), t.Interfaces.end(),
                                          std::type_index(interfaceType)) != t.Interfaces.end();
        // Records without a factory function are left out, since PoolFactories could not create
        // them.
        if (assignable && t.CreateFactory) names.push_back(t.Name);
    }
    return names;
}

}  // namespace Pooling
