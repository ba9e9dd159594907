#pragma once

#include <array>
#include <string>

// Compact texts for currency amounts: 1500 reads "1.5K", 2000000 "2M".
class TextFormatExtensions {
public:
    TextFormatExtensions() = delete;

    // Index = power of one thousand. Plain amounts (below a thousand) end in a space.
    static constexpr std::array<const char*, 7> Suffixes{" ", "K", "M", "B", "T", "Q", "Qi"};

    // At most five characters and a suffix; 0 reads "0"; amounts from 10^21 on read as the plain number.
    static std::string ToMetricNumeral(double input);
};
