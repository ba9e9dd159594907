#pragma once

// One poison level. Designer data; every number comes from the content file.
class BuffData_Poison_LevelRelated {
public:
    // Chance, 0 to 1, that a shot poisons.
    float Probability{0.0f};
    // Poison duration.
    float Duration_Seconds{0.0f};
    // Poison damage per second.
    int DamagePointsPerSecond{0};

    template <typename F>
    static void DescribeFields(F& field) {
        field("Probability", &BuffData_Poison_LevelRelated::Probability);
        field("Duration_Seconds", &BuffData_Poison_LevelRelated::Duration_Seconds);
        field("DamagePointsPerSecond", &BuffData_Poison_LevelRelated::DamagePointsPerSecond);
    }
};
