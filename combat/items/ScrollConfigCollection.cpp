/*
 * Looks up a scroll's display entry by linear scan, skipping nulls, and logs an error when nothing
 * matches.
 */
#include "combat/items/ScrollConfigCollection.h"

#include "engine/core/Log.h"

std::shared_ptr<ScrollConfig> ScrollConfigCollection::GetScrollIconByType(ScrollType scrollType) const {
    for (const auto& entry : _availableScrolls) {
        if (entry != nullptr && entry->ScrollType == scrollType) return entry;
    }
    eng::Log::Error("[###] NO ICON FOR SCROLL TYPE");
    return nullptr;
}
