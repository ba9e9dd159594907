/*
 * Holds the shared reward sources of a wheel and exposes them to a field visitor.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat/wheels/FortuneWheelRewardConfig.h"

// The prize sources of one wheel.
class FortuneWheelConfig {
public:
    std::vector<std::shared_ptr<::FortuneWheelRewardConfig>> FortuneWheelRewardConfig;

    // Checks only that the list has entries; a null entry still counts.
    bool IsValid() const { return !FortuneWheelRewardConfig.empty(); }

    template <typename F>
    static void DescribeFields(F& field) {
        field("FortuneWheelRewardConfig", &FortuneWheelConfig::FortuneWheelRewardConfig);
    }
};
