#pragma once

#include "engine/core/Transform.h"
#include "engine/event/Event.h"

class DynamicLadder;

// The ladder tutorial's hook: raised with the destroy area's transform and the ladder each time a ladder
// is placed. Listeners are added with their object as owner, so a scene's listeners go with it.
struct SiegeSceneContext {
    static eng::Event<eng::Transform*, DynamicLadder*>& OnStairsSetup() {
        static eng::Event<eng::Transform*, DynamicLadder*> event;
        return event;
    }
};
