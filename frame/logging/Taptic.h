#pragma once

// Short haptic taps for button presses, at most one per tapticDelay seconds of game time.
class Taptic {
public:
    Taptic() = delete;

    static inline float tapticDelay = 0.5f;
    static inline float tapticNextTime = 0.0f;
    static inline bool tapticReady = true;

    // The haptics package's own global switch; Taptic keeps no copy.
    static bool TapticOn();
    static void TapticOn(bool on);

    // Rate-limit test; a true answer moves the window on.
    static bool TapticReady();

    static void Selection();
    static void Success();
    static void Warning();
    static void Failure();
    static void Light();
    static void Medium();
    static void Heavy();
    static void RigidImpact();
    static void SoftImpact();
    static void Default();
};
