#pragma once

// One explosion level. Designer data; every number comes from the content file.
class BuffData_ExplosionShot_LevelRelated {
public:
    // Chance, 0 to 1, that a shot explodes.
    float Probability{0.0f};
    // Every other enemy within the radius takes this factor times the shot's damage.
    float DamageMultiplyer{0.0f};
    // Explosion radius.
    float DamageAreaRadius{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("Probability", &BuffData_ExplosionShot_LevelRelated::Probability);
        field("DamageMultiplyer", &BuffData_ExplosionShot_LevelRelated::DamageMultiplyer);
        field("DamageAreaRadius", &BuffData_ExplosionShot_LevelRelated::DamageAreaRadius);
    }
};
