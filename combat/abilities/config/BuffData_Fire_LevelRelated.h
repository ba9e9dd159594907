#pragma once

// One fire level. Designer data; every number comes from the content file.
class BuffData_Fire_LevelRelated {
public:
    // Chance, 0 to 1, that a shot sets fire, before the item factor.
    float Probability{0.0f};
    // How long the fire area stays.
    float Duration_Seconds{0.0f};
    // Damage each time the fire area hurts an enemy.
    int DamagePointsPerInterract{0};

    template <typename F>
    static void DescribeFields(F& field) {
        field("Probability", &BuffData_Fire_LevelRelated::Probability);
        field("Duration_Seconds", &BuffData_Fire_LevelRelated::Duration_Seconds);
        field("DamagePointsPerInterract", &BuffData_Fire_LevelRelated::DamagePointsPerInterract);
    }
};
