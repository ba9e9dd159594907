#pragma once

#include <algorithm>
#include <vector>

#include "engine/event/Delegate.h"

namespace eng {

/// A plain delegate list (a multicast callback): subscribers add and remove themselves with += and -=.
/// Invoke calls the list as it was when the call began, in the order added; delegates whose owner was
/// destroyed are skipped and dropped. Exceptions from a delegate propagate to the caller.
template <typename... Args>
class Action {
public:
    /// Appends a delegate (duplicates allowed, as in any multicast list).
    Action& operator+=(Delegate<Args...> delegate) {
        if (delegate) _delegates.push_back(std::move(delegate));
        return *this;
    }
    /// Removes the last delegate equal to `delegate`; no-op when none is.
    Action& operator-=(const Delegate<Args...>& delegate) {
        for (auto it = _delegates.rbegin(); it != _delegates.rend(); ++it) {
            if (*it == delegate) {
                _delegates.erase(std::next(it).base());
                break;
            }
        }
        return *this;
    }
    /// Calls every delegate; no-op when empty.
    void Invoke(Args... args) {
        if (_delegates.empty()) return;
        auto snapshot = _delegates;
        bool dead = false;
        for (auto& d : snapshot) {
            if (!d.IsAlive()) {
                dead = true;
                continue;
            }
            d(args...);
        }
        if (dead)
            _delegates.erase(std::remove_if(_delegates.begin(), _delegates.end(),
                                            [](const Delegate<Args...>& d) { return !d.IsAlive(); }),
                             _delegates.end());
    }
    /// Same as Invoke.
    void operator()(Args... args) { Invoke(args...); }
    /// True when at least one delegate is subscribed.
    explicit operator bool() const { return !_delegates.empty(); }
    /// True when no delegate is subscribed.
    bool IsEmpty() const { return _delegates.empty(); }
    /// Number of subscribed delegates.
    std::size_t Count() const { return _delegates.size(); }
    /// Removes every delegate.
    void Clear() { _delegates.clear(); }

private:
    std::vector<Delegate<Args...>> _delegates;
};

}  // namespace eng
