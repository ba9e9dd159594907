/*
 * Checks that fresh seeds repeat when the engine is seeded alike, that drawing them leaves the
 * shared generator's sequence untouched, and that a SeededGenerator restarts when the engine is
 * reseeded. The random state is shared between the tests, so they call InitState before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace {

std::vector<std::uint32_t> FreshSeeds(int count) {
    std::vector<std::uint32_t> seeds;
    for (int i = 0; i < count; ++i) seeds.push_back(eng::Random::FreshSeed());
    return seeds;
}

TEST(Random, FreshSeedsRepeatWithTheSeedAndDifferAcrossSeeds) {
    eng::Random::InitState(7);
    const auto first = FreshSeeds(4);
    eng::Random::InitState(7);
    EXPECT_EQ(FreshSeeds(4), first);
    eng::Random::InitState(8);
    EXPECT_NE(FreshSeeds(4), first);
    // Each draw of the sequence is new.
    EXPECT_NE(first[0], first[1]);
}

TEST(Random, FreshSeedsLeaveTheSharedSequenceAlone) {
    eng::Random::InitState(3);
    const auto plain = eng::Random::Generator()();
    // Reseeding puts the shared generator back at its start, so the five fresh seeds are the one
    // difference from the draw above.
    eng::Random::InitState(3);
    (void)FreshSeeds(5);
    EXPECT_EQ(eng::Random::Generator()(), plain);
}

TEST(Random, SeededGeneratorFollowsEveryReseed) {
    eng::SeededGenerator generator;
    eng::Random::InitState(11);
    const auto a = generator.Get()();
    const auto b = generator.Get()();  // no reseed between draws of one run
    EXPECT_NE(a, b);
    eng::Random::InitState(11);
    EXPECT_EQ(generator.Get()(), a);
    // A direct seed holds until the engine reseeds.
    generator.Seed(5);
    std::mt19937 reference(5);
    EXPECT_EQ(generator.Get()(), reference());
    // Reseeding with the same value 11 still replaces the direct seed 5 and brings back the first
    // draw.
    eng::Random::InitState(11);
    EXPECT_EQ(generator.Get()(), a);
}

}  // namespace
