#pragma once

#include "engine/core/Transform.h"

class ShineSweep;

// The result preview's highlight of a scroll or item prize: the content pops in again, then shines once.
class PrizeBounce {
public:
    static constexpr float BOUNCE_DURATION_S = 0.5f;

    // Completes the content's running tweens, scales it from 0 to 1 with out-back easing, then plays
    // `shiny` (when given) once.
    static void Bounce(eng::Transform& content, ShineSweep* shiny);
};
