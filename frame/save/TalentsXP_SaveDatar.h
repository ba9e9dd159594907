/*
 * Keeps talent experience next to a list of purchases per talent level, and describes both to the
 * codec.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "engine/serial/nrbf/List.h"
#include "frame/save/SaveLibrary.h"
#include "frame/save/TalentLevelPurchasedTalentsData.h"

// Talents experience and the talents bought.
class TalentsXP_SaveDatar {
public:
    int TalentsXP_Level = 0;
    int TalentsXP_Points = 0;
    // Empty in a new save; entries are appended on first request, so their order is that of use. A
    // null entry makes the whole game save fail its load check.
    eng::nrbf::List<std::shared_ptr<TalentLevelPurchasedTalentsData>> TalentsSaveDataCollection;

    template <typename F>
    static void DescribeFields(F& field) {
        field("TalentsXP_Level", &TalentsXP_SaveDatar::TalentsXP_Level);
        field("TalentsXP_Points", &TalentsXP_SaveDatar::TalentsXP_Points);
        field("TalentsSaveDataCollection", &TalentsXP_SaveDatar::TalentsSaveDataCollection);
    }
};

template <>
struct eng::nrbf::ClassInfo<TalentsXP_SaveDatar> {
    // Stored spelling, with the final r.
    static constexpr std::string_view Name = "TalentsXP_SaveDatar";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
