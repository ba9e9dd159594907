#pragma once

// One shield level. Designer data; every number comes from the content file.
class ShieldAbilityConfig {
public:
    // Hits the shield absorbs before it is spent.
    int FreeAbsorbingHits{0};
    // Seconds until a spent shield is back.
    float ReloadCoolDownTime_Seconds{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("FreeAbsorbingHits", &ShieldAbilityConfig::FreeAbsorbingHits);
        field("ReloadCoolDownTime_Seconds", &ShieldAbilityConfig::ReloadCoolDownTime_Seconds);
    }
};
