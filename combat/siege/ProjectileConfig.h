#pragma once

#include <string>

#include "combat/siege/AnimationCurveJsonValue.h"
#include "combat/siege/PrijectileType.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/serial/fields/Fields.h"

// One kind of thrown projectile: its damage, flight and the two templates it is made of.
class ProjectileConfig {
public:
    ::PrijectileType PrijectileType = ::PrijectileType::Barrel;
    int DamagePoints = 10;
    float FlyDuration = 1.2f;  // seconds of flight, and of the landing circle's fill
    eng::AnimationCurve AnimationCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool AllignWithDirection = false;
    float JumpPower = 3.0f;
    std::string ProjectilePrefab;     // template of the flying projectile
    std::string TouchDownAreaPrefab;  // template carrying a BarrelTouchDownArea

    template <typename F>
    static void DescribeFields(F& field) {
        field("PrijectileType", &ProjectileConfig::PrijectileType);
        field("DamagePoints", &ProjectileConfig::DamagePoints);
        field("FlyDuration", &ProjectileConfig::FlyDuration);
        field("AnimationCurve", &ProjectileConfig::AnimationCurve);
        field("AllignWithDirection", &ProjectileConfig::AllignWithDirection);
        field("JumpPower", &ProjectileConfig::JumpPower);
        field("ProjectilePrefab", &ProjectileConfig::ProjectilePrefab);
        field("TouchDownAreaPrefab", &ProjectileConfig::TouchDownAreaPrefab);
    }
};
