#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/ItemType.h"
#include "frame/save/RarityType.h"
#include "frame/save/SaveLibrary.h"

// An owned or equipped item.
class UniversalItemInPocket {
public:
    ::ItemType ItemType = ::ItemType::Bow;
    int Level = 0;  // zero-based upgrade level
    ::RarityType RarityType = ::RarityType::Common;
};

template <>
struct eng::nrbf::ClassInfo<UniversalItemInPocket> {
    static constexpr std::string_view Name = "UniversalItemInPocket";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("ItemType", record.ItemType);
        visit("Level", record.Level);
        visit("RarityType", record.RarityType);
    }
};
