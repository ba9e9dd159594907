#pragma once

#include <vector>

// Critical-hit ability steps. Designer data; every number comes from the content file.
class BuffData_CriticalChanceHit {
public:
    // Per level: the new critical-hit chance, 0 to 1.
    std::vector<float> NewCriticalChanceValue_Steps;

    template <typename F>
    static void DescribeFields(F& field) {
        field("NewCriticalChanceValue_Steps", &BuffData_CriticalChanceHit::NewCriticalChanceValue_Steps);
    }
};
