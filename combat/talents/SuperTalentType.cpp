/*
 * Turns a super talent into text through the name table of its enum.
 */
#include "combat/talents/SuperTalentType.h"

std::string ToString(SuperTalentType type) {
    return eng::EnumToString(type);
}
