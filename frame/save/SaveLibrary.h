#pragma once

#include <string_view>

// Identity string of the game's library, recorded with every record and enumeration of the save
// files; existing files depend on it.
inline constexpr std::string_view GAME_LIBRARY =
    "WallWatch, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
