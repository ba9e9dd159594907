#include "menu/topbar/TextFormatExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The shortest text that reads back as `value`, with an exponent from 10^15 on ("1E+21").
std::string PlainNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const double magnitude = std::fabs(value);
    if (magnitude != 0.0 && (magnitude >= 1e15 || magnitude < 1e-5)) {
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        std::string text(buffer, end);
        const std::size_t e = text.find('e');
        std::string mantissa = text.substr(0, e);
        int exponent = std::atoi(text.c_str() + e + 1);
        std::string digits = std::to_string(std::abs(exponent));
        if (digits.size() < 2) digits.insert(0, "0");
        return mantissa + (exponent < 0 ? "E-" : "E+") + digits;
    }
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, end);
}

// `value` rounded to a whole number, halves away from zero.
std::string WholeText(double value) {
    return PlainNumber(std::round(value));
}

// `value` with at most one decimal, halves away from zero, no trailing ".0".
std::string OneDecimalText(double value) {
    const double tenths = std::round(value * 10.0);
    const double whole = std::trunc(tenths / 10.0);
    const int decimal = static_cast<int>(std::fabs(tenths - whole * 10.0));
    std::string text = PlainNumber(whole);
    if (whole == 0.0 && tenths < 0.0) text = "-" + text;
    if (decimal != 0) text += "." + std::to_string(decimal);
    return text;
}

}  // namespace

std::string TextFormatExtensions::ToMetricNumeral(double input) {
    if (input == 0.0) return "0";
    if (!std::isfinite(input)) return PlainNumber(input);
    // Amounts are whole and non-negative; a negative one keeps its sign in front of the compact text.
    if (input < 0.0) return "-" + ToMetricNumeral(-input);
    int k = static_cast<int>(std::floor(std::log10(input) / 3.0));
    if (k >= static_cast<int>(Suffixes.size())) return PlainNumber(input);
    k = std::max(k, 0);  // a fraction below one reads as a plain amount
    const double v = input / std::pow(10.0, 3 * k);
    std::string s = WholeText(v);
    if (s.size() <= 2) s = OneDecimalText(v);
    if (s.size() > 5) s.resize(5);
    return s + Suffixes[static_cast<std::size_t>(k)];
}
