/*
 * Hands out class ids from 0 upwards and fills the offset table that ComponentTypes reads, growing
 * it when a new pair of classes is asked about.
 */
#include "engine/core/ComponentType.h"

namespace eng {

namespace detail {
ComponentTypeId NextComponentTypeId() {
    static ComponentTypeId next = 0;
    return next++;
}
}  // namespace detail

std::int32_t ComponentTypes::Learn(ComponentTypeId query, ComponentTypeId exact, Component* component,
                                   ProbeFn probe) {
    // Growing may move the cells, so Row reloads its pointer after Learn.
    if (_table.size() <= query) _table.resize(query + 1);
    auto& row = _table[query];
    if (row.size() <= exact) row.resize(exact + 1, UNKNOWN);
    void* part = probe(component);
    row[exact] =
        part ? static_cast<std::int32_t>(static_cast<char*>(part) - reinterpret_cast<char*>(component))
             : NOT_A_BASE;
    return row[exact];
}

}  // namespace eng
