/*
 * Checks that a command line is parsed into LaunchOptions with each value in its field, and that
 * malformed arguments end in std::invalid_argument. A separate test seeds the random generator
 * twice and checks that the sequence repeats and that the limits of both Range overloads hold.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Random.h"

using namespace eng;

TEST(LaunchOptions, ParsesEveryFlag) {
    // The flags and their values are separate arguments, as a shell would pass them; --headless
    // and --drive take no value, and --screenshot appears twice.
    LaunchOptions o = LaunchOptions::Parse(std::vector<std::string>{"--headless",
                                                                    "--frames",
                                                                    "10",
                                                                    "--seconds",
                                                                    "2.5",
                                                                    "--fixed-dt",
                                                                    "0.02",
                                                                    "--seed",
                                                                    "42",
                                                                    "--data-dir",
                                                                    "/d",
                                                                    "--content",
                                                                    "/c",
                                                                    "--log",
                                                                    "l.txt",
                                                                    "--screen",
                                                                    "1080x1920:0,80,0,40",
                                                                    "--input",
                                                                    "in.json",
                                                                    "--record",
                                                                    "rec.jsonl",
                                                                    "--screenshot",
                                                                    "1.5:shot.png",
                                                                    "--screenshot",
                                                                    "3:b.png",
                                                                    "--drive"});
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Frames, 10);
    // Seconds and FixedDt are dereferenced because they may be unset, unlike the plain fields
    // around them.
    EXPECT_DOUBLE_EQ(*o.Seconds, 2.5);
    EXPECT_DOUBLE_EQ(*o.FixedDt, 0.02);
    EXPECT_EQ(o.Seed, 42u);
    EXPECT_TRUE(o.Drive);
    EXPECT_EQ(o.DataDir, "/d");
    EXPECT_EQ(o.ContentDir, "/c");
    EXPECT_EQ(o.LogFile, "l.txt");
    // A single --screen argument fills three fields: 1080x1920 before the colon gives width and
    // height, and the rest is kept as unparsed text for the safe area.
    EXPECT_EQ(o.ScreenWidth, 1080);
    EXPECT_EQ(o.ScreenHeight, 1920);
    EXPECT_EQ(o.SafeArea, "0,80,0,40");
    EXPECT_EQ(o.InputFile, "in.json");
    EXPECT_EQ(o.RecordFile, "rec.jsonl");
    // A repeated --screenshot adds an entry instead of replacing the earlier one. Each is split at
    // the colon into a time and a file name, so 1.5:shot.png gives 1.5 and shot.png.
    ASSERT_EQ(o.Screenshots.size(), 2u);
    EXPECT_DOUBLE_EQ(o.Screenshots[0].first, 1.5);
    EXPECT_EQ(o.Screenshots[1].second, "b.png");
}

TEST(LaunchOptions, RejectsMalformedInput) {
    // Covers a missing value, a value that is not a number, a negative count, a zero step,
    // trailing characters after a number (1s), a size without its height, a screenshot without its
    // time, and an unknown flag.
    for (auto args : std::vector<std::vector<std::string>>{{"--frames"},
                                                           {"--frames", "ten"},
                                                           {"--frames", "-1"},
                                                           {"--fixed-dt", "0"},
                                                           {"--seconds", "1s"},
                                                           {"--screen", "1080"},
                                                           {"--screenshot", "shot.png"},
                                                           {"--bogus"}}) {
        EXPECT_THROW(LaunchOptions::Parse(args), std::invalid_argument) << args[0];
    }
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    Random::InitState(7);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(2.0f, 3.0f));
    // Seeding again with the same number must rewind the generator to the start of the same
    // sequence.
    Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        float v = Random::Range(2.0f, 3.0f);
        // Exact comparison is right here, since the same seed must give the same bits and not
        // merely close values.
        EXPECT_EQ(v, first[static_cast<std::size_t>(i)]);
        EXPECT_GE(v, 2.0f);
        // The float range may reach its upper limit, whereas the integer range below must stay
        // under it: Range(0, 3) gives 0, 1 or 2.
        EXPECT_LE(v, 3.0f);
    }
    for (int i = 0; i < 100; ++i) {
        int n = Random::Range(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
    }
    // An empty integer range returns its lower limit.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
