#pragma once

#include <string_view>

// The game's physics layers by name, and the numbers of those the characters use.
class Layers {
public:
    // The layer with that name, or -1.
    static int NameToLayer(std::string_view name);

    static const int Default;
    static const int Ground;
    static const int Characters;
    static const int CharactersTrigger;
};
