/*
 * Defines the weapon kinds and their text names.
 */
#pragma once
#include "engine/serial/fields/EnumNames.h"

// Kind of weapon; keys the per-weapon sound lists.
enum class WeaponType : int {
    // SoundHandlerConfig.cpp casts plain JSON numbers to this enum, so renumbering changes what
    // existing content means.
    General = 0,
    Bow = 1,
    Staff = 2,
    Gun = 3,
};

template <>
struct eng::EnumNames<WeaponType> {
    static constexpr eng::EnumName<WeaponType> VALUES[] = {
        {"General", WeaponType::General},
        {"Bow", WeaponType::Bow},
        {"Staff", WeaponType::Staff},
        {"Gun", WeaponType::Gun},
    };
};
