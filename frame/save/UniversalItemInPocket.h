/*
 * Describes one item by type, upgrade level and rarity, for both the equipped slots and the list
 * of owned items. It carries no identifier, so two items with equal values can be told apart only
 * by their pointers.
 */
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
    // A new item therefore starts at 0, not 1.
    int Level = 0;  // zero-based upgrade level
    ::RarityType RarityType = ::RarityType::Common;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemType", &UniversalItemInPocket::ItemType);
        field("Level", &UniversalItemInPocket::Level);
        field("RarityType", &UniversalItemInPocket::RarityType);
    }
};

template <>
struct eng::nrbf::ClassInfo<UniversalItemInPocket> {
    static constexpr std::string_view Name = "UniversalItemInPocket";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
