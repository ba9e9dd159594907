#pragma once

// One electric push-back level. Designer data; every number comes from the content file.
class ElectrickShotConfig {
public:
    // Knock-back force.
    int Force{0};
    // Knock-back duration in seconds.
    float Duration{0.0f};
    // Chance, 0 to 1, that a shot pushes back.
    float Probability{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("Force", &ElectrickShotConfig::Force);
        field("Duration", &ElectrickShotConfig::Duration);
        field("Probability", &ElectrickShotConfig::Probability);
    }
};
