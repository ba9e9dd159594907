#pragma once

#include "engine/core/Component.h"

// Marks the hero selection pop-up's object; the hero tab drives the pop-up itself.
class CharatcerSelectionPopUpRoute : public eng::Component {};
