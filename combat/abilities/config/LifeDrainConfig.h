#pragma once

// One life-drain level. Designer data; every number comes from the content file.
class LifeDrainConfig {
public:
    // Chance, 0 to 1, that a hit drains life.
    float ChanceToProk{0.0f};
    // Fraction of the hit's damage given to the hero as health.
    float DamageMultiplyerToPlayerHealth{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("ChanceToProk", &LifeDrainConfig::ChanceToProk);
        field("DamageMultiplyerToPlayerHealth", &LifeDrainConfig::DamageMultiplyerToPlayerHealth);
    }
};
