#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Elements of a pop-up that pop in together after the pop-up has opened.
struct UIElementsShowBatchData {
    std::vector<eng::Ref<eng::Transform>> ItemsToShowInBatch;
    float BatchShow_Duration = 0.2f;
    float BatchShow_Delay = 0.0f;
};
