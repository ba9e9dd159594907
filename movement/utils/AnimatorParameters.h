/*
 * Offers hashed animator names and checks that sort a state into idle-or-none or moving.
 */
#pragma once

#include <string>

// State and parameter names of the characters' animator, with their hashes.
class AnimatorParameters {
public:
    static constexpr int DEFAULT_LAYER = 0;
    static constexpr int COMBAT_LAYER = 1;
    static constexpr const char* NONE_ANIMATION_NAME = "None";

    static const int NoneAnimation;
    static const int VelocityX;
    static const int VelocityZ;
    static const int IsMoving;
    static const int Idle;
    static const int Moving;
    static const int Sprinting;

    static bool IsIdleOrNone(int hash) { return hash == Idle || hash == NoneAnimation; }
    // Hashes the string on each call, so the integer overload suits repeated checks better.
    static bool IsIdleOrNone(const std::string& name) { return IsIdleOrNone(GetHash(name)); }
    // Sprinting counts as moving too.
    static bool IsAnimationMoving(int hash) { return hash == Moving || hash == Sprinting; }
    static int GetHash(const std::string& name);
};
