#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/MissingReferenceException.h"
#include "engine/core/Object.h"

namespace eng {

/// Weak handle to a scene object: reads null once the object has been destroyed.
template <typename T>
class Ref {
public:
    /// An empty handle (reads null).
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// A handle to `object` (null gives an empty handle).
    Ref(T* object) : _object(object) {
        if (object) _life = static_cast<const Object*>(object)->Life();
    }
    Ref(T& object) : Ref(&object) {}
    /// Converts from a handle to a derived type.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null when empty or destroyed.
    T* Get() const { return (_life && _life->Alive) ? _object : nullptr; }
    /// The object; throws MissingReferenceException when empty or destroyed.
    T* operator->() const { return &Checked(); }
    /// The object; throws MissingReferenceException when empty or destroyed.
    T& operator*() const { return Checked(); }
    /// True when the object is set and alive.
    explicit operator bool() const { return Get() != nullptr; }
    /// Null test: true when empty or destroyed.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    /// Two handles are equal when they read the same object (two dead handles are equal).
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    /// Compares with a raw pointer.
    bool operator==(const T* other) const { return Get() == other; }
    /// Empties the handle.
    void Reset() {
        _object = nullptr;
        _life.reset();
    }

private:
    T& Checked() const {
        T* object = Get();
        if (!object)
            throw MissingReferenceException("The object of type you are trying to access has been destroyed");
        return *object;
    }
    T* _object = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace eng
