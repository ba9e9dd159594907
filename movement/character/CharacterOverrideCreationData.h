#pragma once

#include <memory>
#include <vector>

#include "movement/MovementData.h"
#include "movement/core/WorkType.h"

// The tuning and the kinds of work a created character gets instead of its defaults.
struct CharacterOverrideCreationData {
    std::shared_ptr<MovementData> MovementData;
    std::vector<WorkType> AvailableWorkType;
};
