#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/RecentRecord.h"

// Entries added one by one: everything is held until the record is full (twice its window), then it
// drops to the most recent ones; whatever is held is the newest run of entries, oldest first.
TEST(RecentRecord, HoldsEveryEntryUntilFullThenTheMostRecentOnes) {
    struct Case {
        std::size_t Kept;
        int Added;
        std::size_t Held;
    };
    // A window of 0 is taken as 1.
    const Case cases[] = {{4, 3, 3}, {4, 8, 8}, {4, 9, 5}, {4, 12, 8}, {4, 13, 5}, {1, 100, 2}, {0, 5, 2}};
    for (const Case& c : cases) {
        eng::RecentRecord<int> record(c.Kept);
        for (int i = 0; i < c.Added; ++i) record.Add(i);
        const auto& held = record.Entries();
        ASSERT_EQ(held.size(), c.Held) << "kept " << c.Kept << " added " << c.Added;
        for (std::size_t i = 0; i < held.size(); ++i)
            EXPECT_EQ(held[i], c.Added - static_cast<int>(held.size() - i));
        EXPECT_EQ(record.Forgotten() + held.size(), static_cast<std::size_t>(c.Added));
    }
}
