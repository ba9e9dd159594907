/*
 * Checks what a level end pays into the save: rank points, coins and crystals. The fixture sets up
 * a GameSaveDataHelper over an in-memory store, PayOnce writes the starting rank and points, and a
 * fresh controller then applies one income. Results are read back through the same helper,
 * although the controller is never handed it, so SetUp must have run before a controller is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/InMemorySaveStore.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/areas/LevelIncomeResultData.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/talents/TalentsXP_GameProgressionController.h"
#include "engine/core/LogCapture.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/TalentsXP_SaveDatar.h"

namespace {

// Builds one rank per target in the given order; the position in the list is the rank number that
// the save refers to.
std::shared_ptr<TalentsXP_ConfigsContainer> Ranks(const std::vector<int>& targets) {
    auto container = std::make_shared<TalentsXP_ConfigsContainer>();
    for (int target : targets) {
        auto rank = std::make_shared<TalentsXP_LevelConfig>();
        rank->MaxXPToReach = target;
        container->_availableXPLevelConfigs.push_back(rank);
    }
    return container;
}

LevelIncomeResultData Income(int coins, int crystals, int xp) {
    LevelIncomeResultData income;
    income.CoinsIncome = coins;
    income.CrystalsIncome = crystals;
    income.LevelXPIncome = xp;
    return income;
}

class TalentsXP : public ::testing::Test {
protected:
    void SetUp() override { _facade.Initialize(_store); }

    // Starts a controller from the saved rank and points and pays one level end.
    void PayOnce(const std::vector<int>& ranks, int savedRank, int savedPoints,
                 const LevelIncomeResultData& income) {
        // The saved rank and points are written through the returned pointer before the controller
        // is created, so Initialize already finds them.
        auto saved = _facade.GetPlayerTalentsXPSaveData();
        saved->TalentsXP_Level = savedRank;
        saved->TalentsXP_Points = savedPoints;
        TalentsXP_GameProgressionController controller(nullptr, Ranks(ranks));
        controller.Initialize();
        controller.TryToAddLevelEndIncome(income);
    }

    std::shared_ptr<InMemorySaveStore> _store = std::make_shared<InMemorySaveStore>();
    GameSaveDataHelper _facade{std::make_shared<GameAreaConfigContainer>()};
};

}  // namespace

TEST_F(TalentsXP, LevelEndIncomeRaisesAtMostOneRank) {
    struct Case {
        const char* Name;
        std::vector<int> Ranks;
        int SavedRank;
        int SavedPoints;
        int Xp;
        int Rank;
        int Points;
    };
    // Points are added first and compared with the current rank's target. In the third case 0 +
    // 250 passes 100, one rank is gained and 150 stay over, although that is again above the next
    // target. In the last case 150 + 500 = 650 is cut to 200, because no rank follows.
    const std::vector<Case> cases = {
        {"below the target", {100, 200}, 0, 10, 50, 0, 60},
        {"reaching the target", {100, 200}, 0, 40, 60, 1, 0},
        {"crossing two ranks gains one", {100, 100, 100}, 0, 0, 250, 1, 150},
        {"the last rank clamps to its target", {100, 200}, 1, 150, 500, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        eng::LogCapture capture;
        // Every case writes its own rank and points first, so the cases can share one save without
        // affecting each other.
        PayOnce(c.Ranks, c.SavedRank, c.SavedPoints, Income(0, 0, c.Xp));
        EXPECT_EQ(_facade.GetPlayerTalentsXPSaveData()->TalentsXP_Level, c.Rank);
        EXPECT_EQ(_facade.GetPlayerTalentsXPSaveData()->TalentsXP_Points, c.Points);
        // The last rank is an end, not an error: no line names a missing rank.
        EXPECT_TRUE(capture.Messages(eng::LogType::Info).empty());
    }
    EXPECT_EQ(_store->Saves, 0);  // the caller writes the file
}

TEST_F(TalentsXP, LevelEndIncomePaysCoinsAndCrystals) {
    // Balances are read beforehand and compared as differences, so the test does not depend on
    // what a new save starts with.
    const int coins = _facade.GetCoinsAmount();
    const int crystals = _facade.GetCrystalsAmount();
    PayOnce({100}, 0, 0, Income(120, 3, 10));
    EXPECT_EQ(_facade.GetCoinsAmount(), coins + 120);
    EXPECT_EQ(_facade.GetCrystalsAmount(), crystals + 3);
}

TEST_F(TalentsXP, WithoutConfigurationForTheSavedRankNothingIsPaid) {
    const int coins = _facade.GetCoinsAmount();
    eng::LogCapture capture;
    // One configured rank means that only rank 0 exists, so saved rank 4 has no config. The income
    // is then dropped as a whole: the coins are not paid either, and the 7 points stay.
    PayOnce({100}, 4, 7, Income(120, 3, 10));
    EXPECT_EQ(_facade.GetCoinsAmount(), coins);
    EXPECT_EQ(_facade.GetPlayerTalentsXPSaveData()->TalentsXP_Points, 7);
    // The comparison covers the full list, so the order of the three lines matters and an extra
    // Info line fails the test. They are logged as Info despite their wording.
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              (std::vector<std::string>{
                  "<color=red>[[[ERROR]]] CAN NOT GRAB CONFIG FOR LEVEL: 4</color>",
                  "<color=red>[[[ERROR]]] TALENTS-XP-CONTROLLER -> NO CONFIG FOR LEVEL</color>",
                  "<color=red>[[[ERROR]]] LEVEL FINISH INCOME SKIP</color>",
              }));
}

TEST(TalentsXP_ConfigsContainer, TheRankCacheIsEmptyUntilTheFirstLookup) {
    auto container = Ranks({100, 200});
    EXPECT_TRUE(container->LevelNumber_to_xpLevelConfig().empty());
    // Asking for rank 1 fills the cache for both ranks at once, and the result is the very object
    // from the list, not a copy.
    EXPECT_EQ(container->GetXPLevelConfigByLevelNumber(1), container->_availableXPLevelConfigs[1]);
    EXPECT_EQ(container->LevelNumber_to_xpLevelConfig().size(), 2u);
}
