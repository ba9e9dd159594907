/*
 * Lists the projectile kinds and pairs each with a text name for field serialization.
 */
#pragma once

#include "engine/serial/fields/EnumNames.h"

// The kinds of thrown projectiles.
enum class PrijectileType : int { Barrel = 0, Arrow = 1, BossArrow = 2 };

// The table is written by hand, so a new kind needs a row here too.
template <>
struct eng::EnumNames<PrijectileType> {
    static constexpr eng::EnumName<PrijectileType> VALUES[] = {{"Barrel", PrijectileType::Barrel},
                                                               {"Arrow", PrijectileType::Arrow},
                                                               {"BossArrow", PrijectileType::BossArrow}};
};
