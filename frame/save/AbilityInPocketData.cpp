/*
 * Builds the text form of an owned ability and compares two of them by value.
 */
#include "frame/save/AbilityInPocketData.h"

std::string AbilityInPocketData::ToString() const {
    // Without the leading :: the member ToString would hide the free function for the enum.
    return "type: " + ::ToString(AbilityType) + " level: " + std::to_string(AbilityLevelIndex);
}

bool AbilityInPocketData::IsSame(const AbilityInPocketData& checker) const {
    return AbilityType == checker.AbilityType && AbilityLevelIndex == checker.AbilityLevelIndex;
}
