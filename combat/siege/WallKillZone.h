#pragma once

#include "engine/core/Component.h"

// Kills every enemy on the wall that a revive or a new wall may clear and topples every ladder in it:
// the zone is the box of its own object (centred on it, half its local scale each way, not rotated).
class WallKillZone : public eng::Component {
public:
    // Each enemy dies at most once however many of its colliders are inside.
    void LaunchKillZone();
};
