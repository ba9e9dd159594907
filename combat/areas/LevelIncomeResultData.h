#pragma once

// An income: per wave in the area data, and the level's summed payout at its end.
class LevelIncomeResultData {
public:
    int CrystalsIncome = 0;
    int CoinsIncome = 0;
    int LevelXPIncome = 0;  // talents experience

    template <typename F>
    static void DescribeFields(F& field) {
        field("CrystalsIncome", &LevelIncomeResultData::CrystalsIncome);
        field("CoinsIncome", &LevelIncomeResultData::CoinsIncome);
        field("LevelXPIncome", &LevelIncomeResultData::LevelXPIncome);
    }
};
