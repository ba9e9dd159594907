/*
 * Checks the list and enum helpers that shuffle, trim, filter and pick. Where a result is random,
 * the tests look at what must hold for every draw, such as the set of elements or the allowed
 * values, or they reseed eng::Random and compare whole runs. Two small enums with their EnumValues
 * tables supply the values for EnumHelper to draw from.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "frame/extensions/EnumHelper.h"
#include "frame/extensions/ListHelper.h"
#include "frame/extensions/ListShuffler.h"
#include "frame/extensions/RandomElementFromList.h"

namespace {
// The value is not zero, so a value-initialised result could not pass for a real pick.
enum class Single { Only = 3 };
// The values are out of order and Scarlet shares its number with Red, so the helper cannot rely on
// positions or on distinct entries.
enum class Colour { Red = 2, Green = 0, Blue = 1, Scarlet = 2 };
}  // namespace

// C++ cannot list an enum's members, so the table is written by hand. A specialisation has to
// appear before the first use that would instantiate the template for that enum.
template <>
struct EnumValues<Single> {
    static constexpr std::array Values{Single::Only};
};
template <>
struct EnumValues<Colour> {
    // Four entries but only three distinct values, since the number 2 is listed twice.
    static constexpr std::array Values{Colour::Red, Colour::Green, Colour::Blue, Colour::Scarlet};
};

TEST(ListShuffler, RemoveElementsRemovesEveryCopyFromACopy) {
    const std::vector<int> list{1, 2, 2, 3, 2, 4};
    EXPECT_EQ(ListShuffler::RemoveElements(list, {2, 4}), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.size(), 6u);
    std::vector<int> shuffled = list;
    ListShuffler::ShuffleList(shuffled);
    // Sorting undoes the shuffle, so the comparison shows that the same six elements, including
    // all three 2s, are still there.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 2, 2, 3, 4}));
}

TEST(ListHelper, TrimListCutsOrLeaves) {
    std::vector<int> list{1, 2, 3};
    // A count above the size changes nothing. The following calls go on trimming the same list, so
    // their order matters: 3, then 2, then 0 elements remain.
    EXPECT_EQ(&ListHelper::TrimList(list, 5), &list);
    EXPECT_EQ(ListHelper::TrimList(list, 3).size(), 3u);
    EXPECT_EQ(ListHelper::TrimList(list, 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ListHelper::TrimList(list, 0).empty());
    try {
        ListHelper::TrimList(list, -1);
        // Reached only if nothing was thrown. The try block is used because the message is checked
        // too, which EXPECT_THROW cannot do.
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Count cannot be negative.");
    }
    try {
        ListHelper::TrimList(static_cast<std::vector<int>*>(nullptr), 1);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The list cannot be null.");
    }
}

TEST(RandomElementFromList, PicksOrFallsBack) {
    EXPECT_EQ(RandomElementFromList::GetRandomElement(std::vector<std::string>{}), "");
    // The pointer overload treats null like an empty list and falls back to a default instead of
    // throwing, unlike GetRandomKeyValue below.
    EXPECT_EQ(RandomElementFromList::GetRandomElement(static_cast<const std::vector<int>*>(nullptr)), 0);
    EXPECT_EQ(RandomElementFromList::GetRandomElement(std::vector<int>{6}), 6);
    const std::map<std::string, int> one{{"k", 4}};
    EXPECT_EQ(RandomElementFromList::GetRandomKeyValue(one), (std::pair<std::string, int>{"k", 4}));
    try {
        RandomElementFromList::GetRandomKeyValue(std::map<std::string, int>{});
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Dictionary is null or empty.");
    }
}

TEST(EnumHelper, PicksDeclaredValuesAndRefusesWhenNoneIsLeft) {
    EXPECT_EQ(EnumHelper::GetRandomEnumValue<Single>(), Single::Only);
    try {
        EnumHelper::GetRandomEnumValueExcept(Single::Only);
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "All enum values are excluded.");
    }
    // Red and Scarlet are one value: excluding it leaves Green and Blue.
    for (int i = 0; i < 50; ++i) {
        // Exclusion goes by value, so both table entries equal to 2 must drop out; removing just
        // one of them would let Red through in some of the 50 draws.
        const Colour pick = EnumHelper::GetRandomEnumValueExcept(Colour::Scarlet);
        EXPECT_TRUE(pick == Colour::Green || pick == Colour::Blue);
    }
}

// A seeded run repeats every draw of these helpers, whichever generator each one uses.
TEST(ListShuffler, SeededRunsRepeatShufflesAndPicks) {
    // Returns the shuffled list followed by six list picks and one enum pick, 17 numbers in all,
    // so a single comparison covers every kind of draw. Seeding comes first, and the picks are
    // appended only after the last draw from the list.
    const auto run = [](std::uint32_t seed) {
        eng::Random::InitState(seed);
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        ListShuffler::ShuffleList(list);
        std::vector<int> picks;
        for (int i = 0; i < 6; ++i) picks.push_back(RandomElementFromList::GetRandomElement(list));
        picks.push_back(static_cast<int>(EnumHelper::GetRandomEnumValue<Colour>()));
        list.insert(list.end(), picks.begin(), picks.end());
        return list;
    };
    const auto first = run(42);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}
