#pragma once

#include "engine/core/Component.h"

// Marks the object that holds the developer cheats.
class GameCheats : public eng::Component {};
