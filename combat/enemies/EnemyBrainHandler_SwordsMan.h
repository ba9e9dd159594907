#pragma once

#include "engine/core/Component.h"

// The swordsman's own brain part: its brain does everything, so this has nothing to do.
class EnemyBrainHandler_SwordsMan : public eng::Component {};
