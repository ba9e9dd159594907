#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

/// The engine systems of one run (input state, screen, audio, tweens, web requests, SDK stand-ins...):
/// one instance of each class, made on first use, destroyed newest first when the set is cleared. An
/// Application owns one set, so a new application starts with fresh systems and nothing to reset.
class SystemSet {
public:
    SystemSet() = default;
    ~SystemSet() { Clear(); }
    SystemSet(const SystemSet&) = delete;
    SystemSet& operator=(const SystemSet&) = delete;

    /// The set's T, default-constructed on first use.
    template <typename T>
    T& Get() {
        const std::uint32_t id = IdOf<T>();
        if (id < _slots.size() && _slots[id]) return *static_cast<T*>(_slots[id]->Object());
        return Make<T>(id);
    }
    /// The set's T, or null when none was made.
    template <typename T>
    T* Find() const {
        const std::uint32_t id = IdOf<T>();
        return id < _slots.size() && _slots[id] ? static_cast<T*>(_slots[id]->Object()) : nullptr;
    }
    /// Replaces the set's T with a fresh one (made at once).
    template <typename T>
    T& Renew() {
        Drop(IdOf<T>());
        return Get<T>();
    }
    /// Destroys every system, the newest first (a system made while this runs goes too).
    void Clear();
    /// Number of systems made.
    std::size_t Count() const { return _order.size(); }

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual void* Object() = 0;
    };
    template <typename T>
    struct Typed final : Slot {
        T Value;
        void* Object() override { return &Value; }
    };
    static std::uint32_t NextId();
    template <typename T>
    static std::uint32_t IdOf() {
        static const std::uint32_t id = NextId();
        return id;
    }
    template <typename T>
    T& Make(std::uint32_t id) {
        auto slot = std::make_unique<Typed<T>>();
        T& value = slot->Value;
        if (_slots.size() <= id) _slots.resize(id + 1);
        _slots[id] = std::move(slot);
        _order.push_back(id);
        return value;
    }
    void Drop(std::uint32_t id);

    std::vector<std::unique_ptr<Slot>> _slots;  // by class id
    std::vector<std::uint32_t> _order;          // ids in the order made
};

}  // namespace eng
