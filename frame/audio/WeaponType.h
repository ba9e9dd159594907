#pragma once

// Kind of weapon; keys the per-weapon sound lists.
enum class WeaponType : int {
    General = 0,
    Bow = 1,
    Staff = 2,
    Gun = 3,
};
