/*
 * Holds the name and the two colours that present one rarity; RarityConfig::GetRarityConfigData
 * finds an entry by its RarityType and returns the first match, so a second entry for the same
 * rarity is not reached.
 */
#pragma once

#include <string>

#include "frame/extensions/ColorSerializable.h"
#include "frame/save/RarityType.h"

// How one rarity is shown.
class RarityConfigData {
public:
    ::RarityType RarityType = ::RarityType::Common;
    std::string RarityName;
    ColorSerializable RarityColor;
    ColorSerializable RarityColor_Additional;

    template <typename F>
    static void DescribeFields(F& field) {
        field("RarityType", &RarityConfigData::RarityType);
        field("RarityName", &RarityConfigData::RarityName);
        field("RarityColor", &RarityConfigData::RarityColor);
        field("RarityColor_Additional", &RarityConfigData::RarityColor_Additional);
    }
};
