#include "engine/core/SystemSet.h"

#include <algorithm>

namespace eng {

std::uint32_t SystemSet::NextId() {
    static std::uint32_t next = 0;
    return next++;
}

void SystemSet::Clear() {
    while (!_order.empty()) {
        const std::uint32_t id = _order.back();
        _order.pop_back();
        // Moved out first: the system's destructor may look up (or make) other systems.
        std::unique_ptr<Slot> slot = std::move(_slots[id]);
        slot.reset();
    }
    _slots.clear();
}

void SystemSet::Drop(std::uint32_t id) {
    if (id >= _slots.size() || !_slots[id]) return;
    _order.erase(std::remove(_order.begin(), _order.end(), id), _order.end());
    std::unique_ptr<Slot> slot = std::move(_slots[id]);
    slot.reset();
}

}  // namespace eng
