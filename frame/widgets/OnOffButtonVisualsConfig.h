/*
 * Holds the container shown for each state of a toggle.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct OnOffButtonVisualsConfig {
    eng::Ref<eng::Transform> ActiveContainer;
    eng::Ref<eng::Transform> PassiveContainer;
};
