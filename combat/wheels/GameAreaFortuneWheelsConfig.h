#pragma once

#include <memory>
#include <vector>

#include "combat/wheels/FortuneWheelConfig.h"

// The wheels of an area, used in order over all of its levels.
class GameAreaFortuneWheelsConfig {
public:
    static inline int WHEEL_PRIZES_AMOUNT = 6;

    std::vector<std::shared_ptr<FortuneWheelConfig>> FortuneWheelsCollection;

    // The wheel at `targetLevel`, or null (logged) past the list.
    std::shared_ptr<FortuneWheelConfig> GetLevelFortuneWheelConfig(int targetLevel) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("FortuneWheelsCollection", &GameAreaFortuneWheelsConfig::FortuneWheelsCollection);
    }
};
