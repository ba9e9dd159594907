#pragma once

#include "frame/uikit/AnimatedPanelsScreenUI.h"

// Base of the template's win and lose screens.
class BaseEndScreenUI : public AnimatedPanelsScreenUI {};
