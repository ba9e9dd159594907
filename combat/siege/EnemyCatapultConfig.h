/*
 * Holds the drive speed and the length of each step of the throwing cycle, and lists them by name
 * for field visitors.
 */
#pragma once

#include "engine/serial/fields/Fields.h"

// Driving and throwing timing of one catapult template.
class EnemyCatapultConfig {
public:
    float MoveSpeed = 2.5f;
    // From catch to ready again the defaults add up to 0.8 + 0.45 + 0.9 + 2.5 = 4.65.
    float BeforeThrowDuration = 0.8f;
    float ThrowDuration = 0.45f;
    float ReturnToOriginalPosDuration = 0.9f;
    float SleepDuration = 2.5f;
    // Runs alongside the handle's return and the sleep, so it does not lengthen the cycle.
    float FlyDuration = 1.4f;

    template <typename F>
    static void DescribeFields(F& field) {
        field("MoveSpeed", &EnemyCatapultConfig::MoveSpeed);
        field("BeforeThrowDuration", &EnemyCatapultConfig::BeforeThrowDuration);
        field("ThrowDuration", &EnemyCatapultConfig::ThrowDuration);
        field("ReturnToOriginalPosDuration", &EnemyCatapultConfig::ReturnToOriginalPosDuration);
        field("SleepDuration", &EnemyCatapultConfig::SleepDuration);
        field("FlyDuration", &EnemyCatapultConfig::FlyDuration);
    }
};
