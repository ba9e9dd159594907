#pragma once

#include <memory>
#include <vector>

#include "combat/areas/WaveStepConfig.h"

// The spawn steps of a wave, run one after the other.
class WaveConfig {
public:
    std::vector<std::shared_ptr<WaveStepConfig>> StepsList;

    template <typename F>
    static void DescribeFields(F& field) {
        field("StepsList", &WaveConfig::StepsList);
    }
};
