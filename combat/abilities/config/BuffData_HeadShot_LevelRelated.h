#pragma once

// One head-shot level. Designer data; every number comes from the content file.
class BuffData_HeadShot_LevelRelated {
public:
    // Chance, 0 to 1, that a shot is a head shot.
    float Probability{0.0f};
    // A fraction, 0 to 1: only an enemy whose health over its maximum is at or below it dies at once.
    float HealthPercentRequiredToProk{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("Probability", &BuffData_HeadShot_LevelRelated::Probability);
        field("HealthPercentRequiredToProk", &BuffData_HeadShot_LevelRelated::HealthPercentRequiredToProk);
    }
};
