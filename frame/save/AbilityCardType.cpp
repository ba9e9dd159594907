/*
 * Turns an ability kind into text through the engine's enum-name table.
 */
#include "frame/save/AbilityCardType.h"

std::string ToString(AbilityCardType type) {
    return eng::EnumToString(type);
}
