#pragma once

#include <vector>

// One multiple-arrows level. Designer data; every number comes from the content file.
class MultipleArrowShootConfig {
public:
    // One damage factor per arrow of a shot; the count is the number of arrows.
    std::vector<float> ArrowDamageMultiplyer;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ArrowDamageMultiplyer", &MultipleArrowShootConfig::ArrowDamageMultiplyer);
    }
};
