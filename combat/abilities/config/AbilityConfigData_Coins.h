#pragma once

#include <vector>

// Coins ability steps. Designer data; every number comes from the content file.
class AbilityConfigData_Coins {
public:
    // Per level: coins added to the run's coins each time the ability is applied.
    std::vector<int> CoinsIncomeSteps;

    template <typename F>
    static void DescribeFields(F& field) {
        field("CoinsIncomeSteps", &AbilityConfigData_Coins::CoinsIncomeSteps);
    }
};
