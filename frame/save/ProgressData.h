/*
 * Holds one counter of the game save and describes it to the codec.
 */
#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

namespace SaveLoadSystem {

// The template level counter of GameProgressController.
class ProgressData {
public:
    // Starts at 1, unlike the zero-based talent and experience levels in the other records.
    int Level = 1;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Level", &ProgressData::Level);
    }
};

}  // namespace SaveLoadSystem

template <>
struct eng::nrbf::ClassInfo<SaveLoadSystem::ProgressData> {
    // The namespace is part of the stored name and is joined with a dot.
    static constexpr std::string_view Name = "SaveLoadSystem.ProgressData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
