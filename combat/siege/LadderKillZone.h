#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

// The ground a falling ladder lands on: the world box of its mesh (not rotated).
class LadderKillZone : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> _killAreaMesh;

    // Every enemy inside that a ladder may crush dies, each once.
    void DetectCollidersWithinBounds();
    void LaunchKillZone() { DetectCollidersWithinBounds(); }
};
