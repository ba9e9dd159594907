#pragma once

#include <string>

#include "frame/save/RarityType.h"
#include "frame/extensions/ColorSerializable.h"

// How one rarity is shown.
class RarityConfigData {
public:
    ::RarityType RarityType = ::RarityType::Common;
    std::string RarityName;
    ColorSerializable RarityColor;
    ColorSerializable RarityColor_Additional;
};
