/*
 * Gives the animation name Idle as a shared constant.
 */
#pragma once

class Animations {
public:
    Animations() = default;

    static constexpr const char* Idle = "Idle";
};
