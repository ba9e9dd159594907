#pragma once

// One circling-blades level. Designer data; every number comes from the content file.
class CircleBladeConfig {
public:
    // Number of blades, spread evenly around the hero.
    int BladesAmount{0};
    // Damage points of each blade.
    int AllBladesDamage{0};
    // Seconds per full turn of the blades.
    float FullRotationTime{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("BladesAmount", &CircleBladeConfig::BladesAmount);
        field("AllBladesDamage", &CircleBladeConfig::AllBladesDamage);
        field("FullRotationTime", &CircleBladeConfig::FullRotationTime);
    }
};
