#pragma once

// One frost level. Designer data; every number comes from the content file.
class BuffData_Frost_LevelRelated {
public:
    // Chance, 0 to 1, that a shot freezes.
    float Probability{0.0f};
    // Frost duration.
    float Duration_Seconds{0.0f};
    // Per-second damage value handed to the frost effect.
    int DamagePointsPerSecond{0};
    // Factor on the enemy's speed while frozen.
    float SpeedMultiplyer{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("Probability", &BuffData_Frost_LevelRelated::Probability);
        field("Duration_Seconds", &BuffData_Frost_LevelRelated::Duration_Seconds);
        field("DamagePointsPerSecond", &BuffData_Frost_LevelRelated::DamagePointsPerSecond);
        field("SpeedMultiplyer", &BuffData_Frost_LevelRelated::SpeedMultiplyer);
    }
};
