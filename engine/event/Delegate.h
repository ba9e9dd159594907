#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"

namespace eng {

/// A callable with an identity: two delegates made from the same member function on the same receiver
/// compare equal; a delegate made from a lambda or function object equals only its own copies. A delegate
/// whose owner (a receiver or owner that is an engine Object) has been destroyed reports !IsAlive().
template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    /// A delegate calling `method` (of T or a base of T) on `receiver`.
    template <typename T, typename U, typename R, typename = std::enable_if_t<std::is_base_of_v<U, T>>>
    Delegate(T* receiver, R (U::*method)(Args...)) {
        U* target = receiver;
        _call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        SetMemberIdentity(receiver, static_cast<const U*>(target), method);
    }
    /// A delegate calling const `method` (of T or a base of T) on `receiver`.
    template <typename T, typename U, typename R, typename = std::enable_if_t<std::is_base_of_v<U, T>>>
    Delegate(const T* receiver, R (U::*method)(Args...) const) {
        const U* target = receiver;
        _call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        SetMemberIdentity(receiver, target, method);
    }
    /// A delegate calling a function object; equal only to its copies.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                      std::is_invocable_v<F&, Args...>>>
    Delegate(F&& function) : _call(std::forward<F>(function)), _identity(std::make_shared<char>()) {}
    /// A delegate calling a function object on behalf of `owner`: skipped once `owner` is destroyed.
    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    Delegate(const Object& owner, F&& function)
        : _call(std::forward<F>(function)), _identity(std::make_shared<char>()), _life(owner.Life()) {}

    /// Calls the target.
    void operator()(Args... args) const { _call(std::forward<Args>(args)...); }
    /// True when the delegate has a target.
    explicit operator bool() const { return static_cast<bool>(_call); }
    /// False once its owner has been destroyed (always true without an owner).
    bool IsAlive() const { return !_life || _life->Alive; }
    /// Same receiver and member function, or copies of one function object.
    bool operator==(const Delegate& other) const {
        if (_identity || other._identity) return _identity == other._identity;
        return _receiver == other._receiver && _methodType == other._methodType &&
               _methodSize == other._methodSize && std::memcmp(_method, other._method, _methodSize) == 0 &&
               _call && other._call;
    }

private:
    template <typename T, typename M>
    void SetMemberIdentity(const T* receiver, const void* target, M method) {
        static_assert(sizeof(M) <= sizeof(_method));
        _receiver = target;
        _methodType = std::type_index(typeid(M));
        _methodSize = sizeof(M);
        std::memcpy(_method, &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, T>) {
            if (receiver) _life = static_cast<const Object*>(receiver)->Life();
        }
    }

    std::function<void(Args...)> _call;
    std::shared_ptr<char> _identity;  // set for function objects
    const void* _receiver = nullptr;
    std::type_index _methodType = std::type_index(typeid(void));
    std::size_t _methodSize = 0;
    alignas(std::max_align_t) unsigned char _method[32] = {};
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace eng
