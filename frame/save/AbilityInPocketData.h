#pragma once

#include <string>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/AbilityCardType.h"
#include "frame/save/SaveLibrary.h"

// An owned ability with its zero-based level; stored in the game save.
class AbilityInPocketData {
public:
    AbilityCardType AbilityType = AbilityCardType::None;
    int AbilityLevelIndex = 0;

    // "type: <name> level: <zero-based level>".
    std::string ToString() const;
    // Same kind and same level.
    bool IsSame(const AbilityInPocketData& checker) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("AbilityType", &AbilityInPocketData::AbilityType);
        field("AbilityLevelIndex", &AbilityInPocketData::AbilityLevelIndex);
    }
};

template <>
struct eng::nrbf::ClassInfo<AbilityInPocketData> {
    static constexpr std::string_view Name = "AbilityInPocketData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
