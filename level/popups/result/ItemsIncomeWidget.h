#pragma once

#include "engine/core/Component.h"

// Where the win pop-up would list the items won; the win pop-up keeps it hidden.
class ItemsIncomeWidget : public eng::Component {};
