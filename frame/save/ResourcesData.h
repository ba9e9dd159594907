#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

namespace SaveLoadSystem {

// Currencies of the game save.
class ResourcesData {
public:
    int Coins = 100;
    int Crystals = 0;
};

}  // namespace SaveLoadSystem

template <>
struct eng::nrbf::ClassInfo<SaveLoadSystem::ResourcesData> {
    static constexpr std::string_view Name = "SaveLoadSystem.ResourcesData";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("Coins", record.Coins);
        visit("Crystals", record.Crystals);
    }
};
