/*
 * Checks how a wave step puts a gang of enemies together. The table first filters its rows by area
 * and wave and yields candidates with their costs; FormGang then draws from these until the summed
 * cost reaches the budget. The random generator is shared state, so tests that depend on draws set
 * its seed first and give the same result on each run. Without candidates a gang is a single
 * fallback unit.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/areas/EnemyGangLogicConfig.h"
#include "combat/areas/WaveStepConfig.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"

namespace {

// The bounds come in pairs of area and wave, first from, then until. The wave numbers count on
// across areas and do not restart at 0 in each one.
std::shared_ptr<EnemyGangData> Row(EnemyType type, int cost, int fromArea, int fromWave, int untilArea,
                                   int untilWave, bool canBeInGang = true) {
    auto row = std::make_shared<EnemyGangData>();
    row->EnemyType = type;
    row->CanBeInGang = canBeInGang;
    row->Cost = cost;
    row->SpawnFrom_GameAreaIndex = fromArea;
    row->SpawnFrom_WaveIndex = fromWave;
    row->SpawnUntil_GameAreaIndex = untilArea;
    row->SpawnUntil_WaveIndex = untilWave;
    return row;
}

EnemyGangLogicConfig Table(std::vector<std::shared_ptr<EnemyGangData>> rows) {
    EnemyGangLogicConfig table;
    table.EnemyGangData = std::move(rows);
    return table;
}

// Two candidates, A (SwordsMan, cost 3) and B (Robot, cost 5), for every wave of area 0.
const EnemyGangLogicConfig TWO_KINDS =
    Table({Row(EnemyType::SwordsMan, 3, 0, 0, 0, 4), Row(EnemyType::Robot, 5, 0, 0, 0, 4)});

// Drops the spawn positions, so that gangs can be compared by kind and order alone.
std::vector<EnemyType> Types(const std::vector<GangMemberSpawnData>& gang) {
    std::vector<EnemyType> types;
    for (const auto& member : gang) types.push_back(member.Type);
    return types;
}

}  // namespace

// With five waves to an area, wave 0 of area 1 is global wave 5 and wave 4 is global wave 9. The
// row from 5 to 9 therefore covers exactly area 1, while area 0 ends at 4 and area 2 starts at 10.
TEST(EnemyGangLogicConfig, CandidatesFollowTheAreaAndGlobalWaveBounds) {
    const EnemyGangLogicConfig table = Table({Row(EnemyType::Archer, 2, 1, 5, 1, 9)});
    for (int area : {0, 1, 2}) {
        for (int wave = 0; wave < 5; ++wave) {
            SCOPED_TRACE(testing::Message() << "area " << area << " wave " << wave);
            const auto candidates = table.GetPossibleEnemyTypesForThisGang(area, wave);
            if (area == 1) {
                EXPECT_EQ(candidates, (std::vector<std::pair<EnemyType, int>>{{EnemyType::Archer, 2}}));
            } else {
                EXPECT_TRUE(candidates.empty());
            }
        }
    }
}

TEST(EnemyGangLogicConfig, RowsOutOfTheGangAreSkippedAndTableOrderIsKept) {
    // The middle row has valid bounds but may not be in a gang, so only its flag can be what
    // excludes it.
    const EnemyGangLogicConfig table =
        Table({Row(EnemyType::Exploder, 4, 0, 0, 3, 99), Row(EnemyType::Assasin, 1, 0, 0, 3, 99, false),
               Row(EnemyType::LadderMan, 2, 0, 0, 3, 99)});
    EXPECT_EQ(table.GetPossibleEnemyTypesForThisGang(2, 3),
              (std::vector<std::pair<EnemyType, int>>{{EnemyType::Exploder, 4}, {EnemyType::LadderMan, 2}}));
}

TEST(WaveStepConfig, GangSizesFollowTheBudget) {
    struct Case {
        const char* Name;
        EnemyGangLogicConfig Table;
        int Weight;
        size_t MinMembers;
        size_t MaxMembers;
    };
    // A draw happens at least once, so even a budget of 0 or less gives one member. With budget 6,
    // any two draws suffice, as the cheapest pair costs 3 + 3 = 6. With budget 7 that pair falls
    // one short and a third member joins. Costs of 0 do not bring the sum nearer to the budget, so
    // the limit of 100 members ends the loop.
    const std::vector<Case> cases = {
        {"budget 0", TWO_KINDS, 0, 1, 1},
        {"negative budget", TWO_KINDS, -4, 1, 1},
        {"first cost reaches the budget", Table({Row(EnemyType::Robot, 5, 0, 0, 0, 4)}), 5, 1, 1},
        {"all costs 0 stop at 100", Table({Row(EnemyType::Robot, 0, 0, 0, 0, 4)}), 1, 100, 100},
        {"A 3 and B 5 with budget 6", TWO_KINDS, 6, 2, 2},
        {"A 3 and B 5 with budget 7", TWO_KINDS, 7, 2, 3},
    };
    WaveStepConfig step;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Seeding for each case keeps its draws independent of the cases before it.
        eng::Random::InitState(11);
        // One gang shows only one outcome of the draw, so the limits are checked over 50 of them.
        for (int gang = 0; gang < 50; ++gang) {
            const auto members = step.FormGang(EnemySpawnPosition::Position_2, c.Weight, 0, 1, c.Table);
            EXPECT_GE(members.size(), c.MinMembers);
            EXPECT_LE(members.size(), c.MaxMembers);
            for (const auto& member : members) EXPECT_EQ(member.SpawnType, EnemySpawnPosition::Position_2);
        }
    }
}

TEST(WaveStepConfig, WithBudgetSevenOnlyTwoCheapDrawsCallForAThirdMember) {
    WaveStepConfig step;
    eng::Random::InitState(3);
    std::map<size_t, int> sizes;
    int bothDraws[2] = {0, 0};
    for (int gang = 0; gang < 400; ++gang) {
        const auto types = Types(step.FormGang(EnemySpawnPosition::Random, 7, 0, 0, TWO_KINDS));
        ++sizes[types.size()];
        // Comparing the two conditions for equality tests both directions: a third member comes
        // after two SwordsMan draws, and in no other case. Reading the second element is valid
        // because no single cost reaches 7.
        EXPECT_EQ(types.size() == 3, types[0] == EnemyType::SwordsMan && types[1] == EnemyType::SwordsMan);
        // Counts only the first draw of each gang: SwordsMan in slot 0, Robot in slot 1.
        ++bothDraws[types[0] == EnemyType::SwordsMan ? 0 : 1];
    }
    // Costs do not weight the draw: each kind comes first about half the time.
    EXPECT_GT(bothDraws[0], 150);
    // An even draw gives about 200 of 400 for each kind, so 150 leaves room for chance.
    EXPECT_GT(bothDraws[1], 150);
    // Two SwordsMan draws in a row come up about once in four gangs, so roughly 100 are expected.
    EXPECT_GT(sizes[3], 50);
}

// A budget of 30 needs 6 to 10 members, which makes an accidental match unlikely. The seed is set
// again before the second gang because the first one has advanced the generator.
TEST(WaveStepConfig, TheSameSeedFormsTheSameGang) {
    WaveStepConfig step;
    eng::Random::InitState(42);
    const auto first = Types(step.FormGang(EnemySpawnPosition::Random, 30, 0, 2, TWO_KINDS));
    eng::Random::InitState(42);
    EXPECT_EQ(Types(step.FormGang(EnemySpawnPosition::Random, 30, 0, 2, TWO_KINDS)), first);
}

TEST(WaveStepConfig, AGangWithoutCandidatesIsOneFallBackUnitAtPositionFour) {
    WaveStepConfig step;
    // Differs from the expected Position_4 on purpose, which shows that the fallback unit ignores
    // the position passed to FormGang.
    step.RespawnPosition = EnemySpawnPosition::Position_7;
    // SwordsMan is also the default, so the second value is the one that proves the field is read.
    for (EnemyType fallBack : {EnemyType::SwordsMan, EnemyType::LadderMan}) {
        step.FallBackType = fallBack;
        eng::LogCapture capture;
        // Both rows of the table end with area 0, so asking for area 1 finds no candidate.
        const auto members = step.FormGang(step.RespawnPosition, 20, 1, 0, TWO_KINDS);
        ASSERT_EQ(members.size(), 1u);
        EXPECT_EQ(members[0].Type, fallBack);
        EXPECT_EQ(members[0].SpawnType, EnemySpawnPosition::Position_4);
        EXPECT_EQ(capture.Messages(eng::LogType::Info),
                  std::vector<std::string>{"<color=red>[[[ERROR]]] Gang forming failed. [0]</color>"});
    }
    EXPECT_EQ(WaveStepConfig().FallBackType, EnemyType::SwordsMan);
}
