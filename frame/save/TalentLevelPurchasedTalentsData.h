#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// The talents bought on one talent level.
class TalentLevelPurchasedTalentsData {
public:
    int TalentLevelIndex = 0;
    int AmountOfTalentsPurchased = 0;
    bool IsSUperTalentBought = false;
};

template <>
struct eng::nrbf::ClassInfo<TalentLevelPurchasedTalentsData> {
    static constexpr std::string_view Name = "TalentLevelPurchasedTalentsData";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("TalentLevelIndex", record.TalentLevelIndex);
        visit("AmountOfTalentsPurchased", record.AmountOfTalentsPurchased);
        visit("IsSUperTalentBought", record.IsSUperTalentBought);
    }
};
