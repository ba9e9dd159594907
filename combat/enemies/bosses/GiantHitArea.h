#pragma once

#include "engine/core/Component.h"

// The giant mark's damage box: its object's position and local scale, never turned.
class GiantHitArea : public eng::Component {
public:
    int _damagePoints = 0;

    // Hurts the hero once when he stands in the box; true when he did.
    bool ApplyAreDamage();
};
