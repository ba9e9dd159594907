#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {
class Container;
}

namespace Pooling {

class IPoolableItemFactory;

// Names classes the way configuration assets store them ("Namespace.Class, Assembly") and finds a class
// again by that name. Only classes registered here can be named.
class TypeSerializer {
public:
    // A named class: how the container makes it, and the interfaces it can be assigned to.
    struct Type {
        std::string Name;
        std::type_index Id;
        std::vector<std::type_index> Interfaces;
        std::function<std::shared_ptr<IPoolableItemFactory>(eng::Container&)> CreateFactory;
    };

    // Adds a class under its qualified name (a second registration of the name replaces the first).
    static void Register(Type type);

    // The stored name of class T, or empty when T is not registered.
    template <typename T>
    static std::string Serialize() {
        return Serialize(typeid(T));
    }
    static std::string Serialize(const std::type_info& type);

    // The class of that name, or null when there is none.
    static const Type* Deserialize(const std::string& typeName);

    // Names of the registered classes that can be assigned to `interfaceType`.
    static std::vector<std::string> TypesImplementing(const std::type_info& interfaceType);

private:
    static std::vector<Type>& Registry();
};

}  // namespace Pooling
