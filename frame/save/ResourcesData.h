/*
 * Holds the two currency counters as plain integers and describes them to the codec; no limit is
 * applied here, so callers must keep the amounts in range.
 */
#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

namespace SaveLoadSystem {

// Currencies of the game save.
class ResourcesData {
public:
    // A new save starts with 100 coins and no crystals.
    int Coins = 100;
    int Crystals = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Coins", &ResourcesData::Coins);
        field("Crystals", &ResourcesData::Crystals);
    }
};

}  // namespace SaveLoadSystem

template <>
struct eng::nrbf::ClassInfo<SaveLoadSystem::ResourcesData> {
    static constexpr std::string_view Name = "SaveLoadSystem.ResourcesData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
