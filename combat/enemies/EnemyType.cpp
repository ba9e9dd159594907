/*
 * Gives an enemy kind its text by handing it to the engine's enum-name lookup.
 */
#include "combat/enemies/EnemyType.h"

std::string ToString(EnemyType type) {
    return eng::EnumToString(type);
}
