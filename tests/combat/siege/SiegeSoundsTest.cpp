/*
 * Checks that the siege's random sound index follows the engine's seeded generator and stays
 * within the clip count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "combat/siege/SiegeSounds.h"
#include "engine/core/Random.h"

namespace {

// Reseeding first makes the 32 picks independent of earlier draws.
std::vector<std::size_t> Picks(std::uint32_t seed, std::size_t count) {
    eng::Random::InitState(seed);
    std::vector<std::size_t> picks;
    for (int i = 0; i < 32; ++i) picks.push_back(SiegeSounds::RandomIndex(count));
    return picks;
}

}  // namespace

// A seeded run repeats the siege's random sounds; another seed draws others.
TEST(SiegeSounds, RandomPicksFollowTheEnginesSeed) {
    const std::vector<std::size_t> first = Picks(5, 6);
    EXPECT_EQ(first, Picks(5, 6));
    EXPECT_NE(first, Picks(6, 6));
    for (std::size_t pick : first) EXPECT_LT(pick, 6u);
}

TEST(SiegeSounds, NoClipsPicksNothingAndOneClipPicksIt) {
    // Zero clips also give index 0, so a caller must check for an empty list before indexing.
    EXPECT_EQ(SiegeSounds::RandomIndex(0), 0u);
    EXPECT_EQ(Picks(5, 1), std::vector<std::size_t>(32, 0));
}
