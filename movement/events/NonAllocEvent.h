#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/event/Delegate.h"

// A callback list that raises without copying: Invoke walks the stored list by index from the last
// added callback down to the first, so nothing is allocated per raise. Callbacks removed while a raise
// runs are only marked and leave the list when the outermost raise ends; the walk therefore never runs
// past the end, never calls a removed callback and never destroys the callback that is running.
// Callbacks added during a raise are not called by it. A callback whose owner was destroyed is skipped.
template <typename... Args>
class NonAllocEvent {
public:
    using Callback = eng::Delegate<Args...>;

    // Appends the callback (the same callback may be added several times).
    void Add(Callback callback) {
        if (callback) _actions.push_back(Entry{std::move(callback), false});
    }

    // Removes the first occurrence counted from the front; a callback made separately for the same
    // operation on the same receiver counts as the same. Unknown callbacks are ignored.
    void Remove(const Callback& callback) {
        for (std::size_t i = 0; i < _actions.size(); ++i) {
            Entry& entry = _actions[i];
            if (entry.Removed || !(entry.Action == callback)) continue;
            if (_raising > 0) {
                entry.Removed = true;
                _hasRemoved = true;
            } else {
                _actions.erase(_actions.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    // Calls every callback, the last added first.
    void Invoke(Args... args) {
        const std::size_t count = _actions.size();
        ++_raising;
        for (std::size_t i = count; i-- > 0;) {
            if (i >= _actions.size()) continue;  // emptied by a callback of this raise
            Entry& entry = _actions[i];
            if (entry.Removed || !entry.Action.IsAlive()) continue;
            entry.Action(args...);
        }
        if (--_raising == 0 && _hasRemoved) Compact();
    }

    // Empties the list (callbacks still to be called by a running raise are skipped).
    void ClearAllActions() {
        if (_raising > 0) {
            for (Entry& entry : _actions) entry.Removed = true;
            _hasRemoved = true;
        } else {
            _actions.clear();
        }
    }

    // Callbacks in the list (not counting those removed during a running raise).
    std::size_t Count() const {
        std::size_t count = 0;
        for (const Entry& entry : _actions)
            if (!entry.Removed) ++count;
        return count;
    }

private:
    struct Entry {
        Callback Action;
        bool Removed = false;
    };

    void Compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _actions.size(); ++i) {
            if (_actions[i].Removed) continue;
            if (kept != i) _actions[kept] = std::move(_actions[i]);
            ++kept;
        }
        _actions.resize(kept);
        _hasRemoved = false;
    }

    std::vector<Entry> _actions;
    int _raising = 0;
    bool _hasRemoved = false;
};
