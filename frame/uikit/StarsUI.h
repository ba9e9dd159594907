#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A row of stars: the first `count` filled.
class StarsUI : public eng::Component {
public:
    std::vector<eng::Ref<eng::Image>> stars;
    std::string starIcon = "star";
    std::string starBackgroundIcon = "star_background";

    void SetCount(int count);
};
