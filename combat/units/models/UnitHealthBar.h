#pragma once

#include "combat/units/HealthBarHandler.h"
#include "engine/core/Transform.h"

// Builds the bar that floats over a unit: a world-space canvas at `height` above the unit's feet, a dark
// back, a pale lag bar under a green main bar, and `labels` damage labels; wires them into a
// HealthBarHandler on the unit's object.
class UnitHealthBar {
public:
    UnitHealthBar() = delete;

    static HealthBarHandler* Build(eng::Transform& unit, float height, int labels = 3);
};
