#pragma once

#include "engine/core/Ref.h"
#include "menu/talents/TalentWidgetConnection.h"

// The connection from one talent of a rank to the next.
struct TallentsConnectionData {
    int FromTalentIndex = 0;
    int ToTalentIndex = 0;
    eng::Ref<TalentWidgetConnection> Connection;
};
