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
    eng::nrbf::List<std::shared_ptr<TalentLevelPurchasedTalentsData>> TalentsSaveDataCollection;
};

template <>
struct eng::nrbf::ClassInfo<TalentsXP_SaveDatar> {
    static constexpr std::string_view Name = "TalentsXP_SaveDatar";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("TalentsXP_Level", record.TalentsXP_Level);
        visit("TalentsXP_Points", record.TalentsXP_Points);
        visit("TalentsSaveDataCollection", record.TalentsSaveDataCollection);
    }
};
