#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

class Component;

/// Dense id of a class that components are looked up by: a component class, or a base class or interface
/// of one. Ids are handed out on first use and stay fixed for the run.
using ComponentTypeId = std::uint32_t;

namespace detail {
ComponentTypeId NextComponentTypeId();
}  // namespace detail

/// The id of class T (const and volatile ignored).
template <typename T>
ComponentTypeId TypeIdOf() {
    if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
        return TypeIdOf<std::remove_cv_t<T>>();
    } else {
        static const ComponentTypeId id = detail::NextComponentTypeId();
        return id;
    }
}

/// Which classes a component's class can be read as, learnt once per pair of classes. A component's
/// exact class is known when it is added (AddComponent<T> makes exactly a T), so whether it is also a Q,
/// and where its Q part sits, is the same for every component of that class: the first look-up of a
/// (class, Q) pair asks dynamic_cast once and remembers the answer; later look-ups are a table read.
class ComponentTypes {
public:
    /// `component`, whose exact class is `exact`, as a T, or null when it is not one.
    template <typename T>
    static T* As(Component* component, ComponentTypeId exact) {
        return Apply<T>(component, Offset(TypeIdOf<T>(), exact, component, &Probe<T>));
    }
    /// `component` as a T from its offset (NOT_A_BASE gives null).
    template <typename T>
    static T* Apply(Component* component, std::int32_t offset) {
        if (offset == NOT_A_BASE) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
    /// True when components of class `exact` are T's.
    template <typename T>
    static bool Is(Component* component, ComponentTypeId exact) {
        return Offset(TypeIdOf<T>(), exact, component, &Probe<T>) != NOT_A_BASE;
    }

    /// Casts a component to the asked class (null when it is not one); used only to learn a pair.
    using ProbeFn = void* (*)(Component*);
    /// The answer for "not a base" in the table.
    static constexpr std::int32_t NOT_A_BASE = INT32_MIN;

    /// Byte offset of the `query` part of a component of class `exact` (NOT_A_BASE when none), learnt
    /// from `component` with `probe` the first time the pair is seen.
    static std::int32_t Offset(ComponentTypeId query, ComponentTypeId exact, Component* component,
                               ProbeFn probe) {
        if (query < _table.size()) {
            const auto& row = _table[query];
            if (exact < row.size() && row[exact] != UNKNOWN) return row[exact];
        }
        return Learn(query, exact, component, probe);
    }

    /// The answers for one asked class, for a loop over many components (valid until the next Offset).
    class Row {
    public:
        template <typename T>
        static Row For() {
            return Row(TypeIdOf<T>(), &Probe<T>);
        }
        std::int32_t Offset(ComponentTypeId exact, Component* component) {
            if (exact < _size && _data[exact] != UNKNOWN) return _data[exact];
            const std::int32_t offset = Learn(_query, exact, component, _probe);
            Load();
            return offset;
        }

    private:
        Row(ComponentTypeId query, ProbeFn probe) : _query(query), _probe(probe) { Load(); }
        void Load() {
            if (_query < _table.size()) {
                _data = _table[_query].data();
                _size = _table[_query].size();
            }
        }
        ComponentTypeId _query;
        ProbeFn _probe;
        const std::int32_t* _data = nullptr;
        std::size_t _size = 0;
    };

private:
    static constexpr std::int32_t UNKNOWN = INT32_MIN + 1;
    template <typename T>
    static void* Probe(Component* component);
    static std::int32_t Learn(ComponentTypeId query, ComponentTypeId exact, Component* component,
                              ProbeFn probe);
    // _table[query][exact]: offset of the query part, NOT_A_BASE or UNKNOWN.
    static inline std::vector<std::vector<std::int32_t>> _table;
};

}  // namespace eng
