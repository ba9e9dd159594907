/*
 * Checks the collections by their internals as well as their contents: capacity, version counter,
 * slot order and hash size have to match those of the platform's own collections.
 */
#include <gtest/gtest.h>

#include "engine/serial/nrbf/Dictionary.h"
#include "engine/serial/nrbf/HashHelpers.h"
#include "engine/serial/nrbf/List.h"

using namespace eng::nrbf;

TEST(List, GrowsAndCountsChangesAsThePlatformsList) {
    List<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    std::vector<int> capacities;
    for (int i = 0; i < 9; ++i) {
        list.Add(i);
        capacities.push_back(list.Capacity());
    }
    // The first Add makes room for 4, and a full list doubles: the fifth item brings 8, the ninth
    // 16.
    EXPECT_EQ(capacities, (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 16}));
    list.RemoveAt(0);
    list.Set(0, 5);
    EXPECT_TRUE(list.Remove(5));
    EXPECT_FALSE(list.Remove(99));
    list.Clear();
    // Nine adds, RemoveAt, Set, the successful Remove and Clear make 13. Remove(99) finds nothing
    // and is not counted.
    EXPECT_EQ(list.Version(), 13);
    EXPECT_EQ(list.Capacity(), 16);
    EXPECT_EQ(List<int>(300).Capacity(), 300);
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(List<int>(-1), std::invalid_argument);
}

TEST(Dictionary, HashSizeFollowsThePlatformsPrimesAndFreedSlotsAreReused) {
    Dictionary<int, int> d;
    EXPECT_EQ(d.HashSize(), 0);
    std::vector<int> sizes;
    for (int i = 0; i < 18; ++i) {
        d.Set(i, i);
        sizes.push_back(d.HashSize());
    }
    // sizes[i] is the hash size with i + 1 entries. A full table grows on the next entry: the
    // fourth takes it from 3 to 7, the eighth to 17 and the eighteenth to 37.
    EXPECT_EQ(sizes[0], 3);
    EXPECT_EQ(sizes[3], 7);
    EXPECT_EQ(sizes[7], 17);
    EXPECT_EQ(sizes[17], 37);
    d.Remove(4);
    d.Remove(2);
    d.Set(100, 1);  // takes slot 2, the last freed
    d.Set(101, 1);  // then slot 4
    std::vector<int> keys;
    // ForEach goes by slot, not by age, so the reused slots show up at positions 2 and 4.
    d.ForEach([&](int k, int) { keys.push_back(k); });
    EXPECT_EQ(keys[2], 100);
    EXPECT_EQ(keys[4], 101);
    EXPECT_EQ(d.Version(), 18 + 2 + 2);
    EXPECT_THROW(d.Add(100, 2), std::invalid_argument);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    // Clear empties the table but keeps its size.
    EXPECT_EQ(d.HashSize(), 37);
}

TEST(Dictionary, RestoreRefusesInconsistentRecords) {
    using D = Dictionary<int, int>;
    // Refused are a negative hash size, entries in a table of size 0, and a key that occurs twice.
    EXPECT_THROW(D::Restore(1, -1, {}), std::invalid_argument);
    EXPECT_THROW(D::Restore(1, 0, {{1, 1}}), std::invalid_argument);
    EXPECT_THROW(D::Restore(1, 3, {{1, 1}, {1, 2}}), std::invalid_argument);
    D d = D::Restore(9, 3, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(d.Version(), 9);
    EXPECT_EQ(d.HashSize(), 7);  // grown past its recorded size, as the platform does
}

TEST(HashHelpers, PrimesBeyondTheTable) {
    EXPECT_EQ(HashHelpers::GetPrime(0), 3);
    EXPECT_EQ(HashHelpers::ExpandPrime(3), 7);
    int big = HashHelpers::GetPrime(7199370);
    EXPECT_TRUE(HashHelpers::IsPrime(big));
    // A prime is passed over if the number below it is a multiple of 101.
    EXPECT_NE((big - 1) % 101, 0);
}
