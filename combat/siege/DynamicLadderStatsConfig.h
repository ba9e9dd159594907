/*
 * Holds the stage durations that DynamicLadder reads, in seconds, and lists them by name for field
 * visitors.
 */
#pragma once

#include "engine/serial/fields/Fields.h"

// Timing of the placed ladders of one game scene.
class DynamicLadderStatsConfig {
public:
    float LadderTime_Place_s = 0.8f;
    // Handed to the destroy area before the swing starts, not when the ladder is placed.
    float LadderTime_Destroy_s = 1.5f;
    float LadderTime_Fall_s = 0.7f;
    float LadderTime_StayAfterFall_s = 1.5f;

    // A new duration must be listed here too, or visitors will not see it.
    template <typename F>
    static void DescribeFields(F& field) {
        field("LadderTime_Place_s", &DynamicLadderStatsConfig::LadderTime_Place_s);
        field("LadderTime_Destroy_s", &DynamicLadderStatsConfig::LadderTime_Destroy_s);
        field("LadderTime_Fall_s", &DynamicLadderStatsConfig::LadderTime_Fall_s);
        field("LadderTime_StayAfterFall_s", &DynamicLadderStatsConfig::LadderTime_StayAfterFall_s);
    }
};
