#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

/// An in-memory record that keeps the most recent entries only. The stand-ins and the headless backends
/// record what they receive for tests and people to look at; a session that plays for hours appends
/// without end, and a record that keeps everything grows with it. Once it holds twice `kept` entries the
/// older ones go, down to the last `kept`: the memory stays bounded, adding stays amortised constant time,
/// and at least the last `kept` entries (and every entry until then) are always there, in order.
template <typename T>
class RecentRecord {
public:
    explicit RecentRecord(std::size_t kept) : _kept(kept > 0 ? kept : 1) {}

    /// Appends one entry (forgetting the older ones once the record is full).
    void Add(T entry) {
        if (_entries.size() >= 2 * _kept) {
            const std::size_t gone = _entries.size() - _kept;
            _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(gone));
            _forgotten += gone;
        }
        _entries.push_back(std::move(entry));
    }
    /// The entries still held, oldest first.
    const std::vector<T>& Entries() const { return _entries; }
    /// Entries added and since forgotten (Clear does not count).
    std::size_t Forgotten() const { return _forgotten; }
    /// Forgets every entry.
    void Clear() { _entries.clear(); }

private:
    std::size_t _kept;
    std::vector<T> _entries;
    std::size_t _forgotten = 0;
};

}  // namespace eng
