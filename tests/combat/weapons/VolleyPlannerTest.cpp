/*
 * Runs a table of volleys through VolleyPlanner::Plan and compares the whole plan, arrow by arrow
 * and hit by hit. Each row holds the inputs and the expected hits, and its Name becomes the name
 * of the test. The rows fix the order of aiming: the arrows first take the nearest enemies, one
 * each, then the first arrow uses up its ricochets before the second gets one.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/weapons/VolleyPlanner.h"

namespace {

struct VolleyCase {
    std::string Name;
    int Targets;
    int Damage;
    // An arrow left without an enemy is not planned, so three factors against one enemy give one
    // arrow.
    std::vector<float> ArrowFactors;
    // The first factor scales the direct hit and carries into the later ones: 10 damage with {0.8,
    // 0.5} gives 8, then 8 * 0.5 = 4. The later factors do not chain: {1, 0.5, 0.25} gives 10, 5
    // and 2, the last being 2.5 cut down.
    std::vector<float> RicochetFactors;
    std::vector<PlannedArrow> Expected;
};

class VolleyPlannerCases : public ::testing::TestWithParam<VolleyCase> {};

TEST_P(VolleyPlannerCases, PlansWhichEnemyEachArrowHitsAndForHowMuch) {
    const VolleyCase& c = GetParam();
    EXPECT_EQ(VolleyPlanner::Plan(c.Targets, c.Damage, c.ArrowFactors, c.RicochetFactors), c.Expected);
}

// Targets are indices into the targetable list, nearest first (E1 is 0).
INSTANTIATE_TEST_SUITE_P(
    Volleys, VolleyPlannerCases,
    ::testing::Values(
        VolleyCase{"OneEnemyThreeArrowsGivesOneFullArrow", 1, 10, {1.0f, 0.7f, 0.5f}, {1.0f}, {{{0, 10}}}},
        VolleyCase{"ThreeEnemiesTwoArrowsLeaveTheThird", 3, 10, {1.0f, 0.5f}, {1.0f}, {{{0, 10}}, {{1, 5}}}},
        VolleyCase{"FiveEnemiesTwoArrowsRicochetOnce",
                   5,
                   10,
                   {1.0f, 1.0f},
                   {1.0f, 0.5f},
                   {{{0, 10}, {2, 5}}, {{1, 10}, {3, 5}}}},
        VolleyCase{
            "RicochetFactorsScaleFirstAndFurtherHits", 2, 10, {1.0f}, {0.8f, 0.5f}, {{{0, 8}, {1, 4}}}},
        VolleyCase{"FirstArrowFillsBeforeTheSecond",
                   6,
                   10,
                   {1.0f, 1.0f},
                   {1.0f, 0.5f, 0.25f},
                   {{{0, 10}, {2, 5}, {3, 2}}, {{1, 10}, {4, 5}, {5, 2}}}},
        VolleyCase{"DamageTruncatesTowardZero", 1, 7, {0.7f}, {1.0f}, {{{0, 4}}}},
        VolleyCase{"NoTargetsNoArrow", 0, 10, {1.0f}, {1.0f}, {}},
        VolleyCase{"NoArrowFactorsNoArrow", 3, 10, {}, {1.0f}, {}},
        VolleyCase{"EmptyRicochetListIsOneFullHit", 2, 10, {1.0f}, {}, {{{0, 10}}}}),
    [](const ::testing::TestParamInfo<VolleyCase>& info) { return info.param.Name; });

}  // namespace
