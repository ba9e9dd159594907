#include <gtest/gtest.h>

#include "menu/topbar/TextFormatExtensions.h"

TEST(TextFormatExtensions, CompactsAmountsWithSuffixes) {
    struct Case {
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7 "},
        {999, "999 "},
        {1000, "1K"},
        {1500, "1.5K"},
        {12345, "12.3K"},
        {15000, "15K"},
        {15500, "15.5K"},
        // 999.999 thousands rounds to four digits, which keep no decimal: the rule reads it 1000K.
        {999999, "1000K"},
        {1234567, "1.2M"},
        {2000000, "2M"},
        {2500000000.0, "2.5B"},
        {1e18, "1Qi"},
        {123456789012345678901.0, "123Qi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormatExtensions::ToMetricNumeral(c.amount), c.text) << c.amount;
}

TEST(TextFormatExtensions, AmountsBeyondTheLastSuffixReadAsThePlainNumber) {
    EXPECT_EQ(TextFormatExtensions::ToMetricNumeral(1e21), "1E+21");
    EXPECT_EQ(TextFormatExtensions::ToMetricNumeral(2.5e22), "2.5E+22");
}

TEST(TextFormatExtensions, KeepsAtMostFiveCharactersBeforeTheSuffix) {
    // Nothing in range is longer than "999.9": a half below a thousand rounds up to "1000".
    EXPECT_EQ(TextFormatExtensions::ToMetricNumeral(999499), "999K");
    EXPECT_EQ(TextFormatExtensions::ToMetricNumeral(999500), "1000K");
    EXPECT_EQ(TextFormatExtensions::ToMetricNumeral(99950), "100K");
    EXPECT_EQ(TextFormatExtensions::ToMetricNumeral(99449), "99.4K");
}
