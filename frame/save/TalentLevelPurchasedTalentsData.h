/*
 * Records the purchases of one talent level, as an entry in the list that TalentsXP_SaveDatar
 * keeps.
 */
#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// The talents bought on one talent level.
class TalentLevelPurchasedTalentsData {
public:
    // Key of the entry: TalentsSaveDataController searches by this value, not by list position.
    int TalentLevelIndex = 0;
    int AmountOfTalentsPurchased = 0;
    bool IsSUperTalentBought = false;

    template <typename F>
    static void DescribeFields(F& field) {
        field("TalentLevelIndex", &TalentLevelPurchasedTalentsData::TalentLevelIndex);
        field("AmountOfTalentsPurchased", &TalentLevelPurchasedTalentsData::AmountOfTalentsPurchased);
        // The unusual capital U belongs to the stored field name, so member and string can be
        // renamed separately.
        field("IsSUperTalentBought", &TalentLevelPurchasedTalentsData::IsSUperTalentBought);
    }
};

template <>
struct eng::nrbf::ClassInfo<TalentLevelPurchasedTalentsData> {
    static constexpr std::string_view Name = "TalentLevelPurchasedTalentsData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
