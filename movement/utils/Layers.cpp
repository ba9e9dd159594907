/*
 * Finds layer numbers by name in a small constant table and fills the class constants from it.
 */
#include "movement/utils/Layers.h"

#include <array>
#include <utility>

namespace {

// The project's layer table (what an editor's layer settings would hold).
constexpr std::array<std::pair<std::string_view, int>, 4> LAYER_NAMES{{
    {"Default", 0},
    {"Ground", 6},
    {"Characters", 8},
    {"CharactersTrigger", 9},
}};

}  // namespace

// The match is exact and case-sensitive, so "ground" gives -1.
int Layers::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : LAYER_NAMES)
        if (layerName == name) return layer;
    return -1;
}

// Layer numbers, not bit masks: Ground is 6, while its mask would be 1 << 6.
const int Layers::Default = Layers::NameToLayer("Default");
const int Layers::Ground = Layers::NameToLayer("Ground");
const int Layers::Characters = Layers::NameToLayer("Characters");
const int Layers::CharactersTrigger = Layers::NameToLayer("CharactersTrigger");
