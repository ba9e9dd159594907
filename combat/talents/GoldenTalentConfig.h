#pragma once

#include "engine/core/Component.h"

// Marks the golden talent of the talents tree; it has no data and no behaviour.
class GoldenTalentConfig : public eng::Component {};
