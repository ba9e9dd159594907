/*
 * Turns numbers, time spans and UTF-8 strings into display text, and converts clock times to and
 * from whole-second counts. The public methods keep no state between calls and lean on the small
 * helpers in the unnamed namespace. Capitalising passes characters through Decode, ToUpper and
 * Encode, while a plural title is chosen first and then placed by FormatTwo. String offsets and
 * lengths count bytes, not characters.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "frame/extensions/Extensions.h"

// The text, number and date helpers of Extensions.

namespace {

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t SECONDS_FROM_YEAR_ONE_TO_EPOCH = 62135596800LL;

// Callers pass remainders below 60, so the value is not negative; 7 gives "07".
std::string TwoDigits(std::int64_t value) {
    // Appended rather than `"0" + text`: g++ 12 warns falsely (-Wrestrict) on that inlined insert.
    std::string text = value < 10 ? "0" : "";
    text += std::to_string(value);
    return text;
}

// Upper case of one code point, for ASCII, Latin-1 and Cyrillic letters.
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which sits among the letters but has no capital; 0xFF is left out
    // because its capital lies outside this block.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    // These letters stand 80 above their capitals, not 32: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

// Decodes the UTF-8 sequence at `i`; a broken sequence reads as its first byte.
char32_t Decode(const std::string& text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    length = 1;
    if (first < 0x80) return first;
    // The leading one bits of the first byte tell how many continuation bytes follow; 0 marks a
    // byte that cannot start a sequence.
    const size_t extra = (first & 0xE0) == 0xC0   ? 1
                         : (first & 0xF0) == 0xE0 ? 2
                         : (first & 0xF8) == 0xF0 ? 3
                                                  : 0;
    if (extra == 0) return first;
    // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or three
    // extra bytes. For D0 B6 this leaves 0x10, and the loop makes it 0x436.
    char32_t code = first & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        // The size test comes first so that a sequence cut off by the end of the text is not read
        // past. `length` is still 1 here, so the caller moves on by a single byte.
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) return first;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    length = extra + 1;
    return code;
}

// The inverse of Decode: appends the shortest UTF-8 form, one to four bytes by the size of the
// code.
void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Fills {0} and {1} of a composite format; {{ and }} stand for braces.
std::string FormatTwo(const std::string& format, const std::string& first, const std::string& second) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // compare stops at the end of the string, so a trailing "{0" simply fails to match and is
        // copied. Inserted text is not scanned again, so braces inside a title stay literal.
        if (format.compare(i, 3, "{0}") == 0) {
            out += first;
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += second;
            // Skips two of the three characters; the loop's own step takes the third.
            i += 2;
        } else if (format.compare(i, 2, "{{") == 0 || format.compare(i, 2, "}}") == 0) {
            out += format[i];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace

std::int64_t Extensions::InSeconds(DateTime dateTime) {
    using namespace std::chrono;
    // Floor, not truncation, keeps moments before 1970 in the right second: half a second before
    // the epoch counts as -1, not 0.
    return floor<seconds>(dateTime).time_since_epoch().count() + SECONDS_FROM_YEAR_ONE_TO_EPOCH;
}

std::string Extensions::FormatedDateTime(TimeSpan span, std::string_view spliter) {
    using namespace std::chrono;
    // Handling the sign here leaves the divisions below with non-negative values. A span of -0.5 s
    // is written "-0:00" when the separator is ":".
    if (span < TimeSpan::zero()) return std::string("-").append(FormatedDateTime(-span, spliter));
    const std::int64_t totalSeconds = duration_cast<seconds>(span).count();
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds, giving "1:2:03:04"; the
    // leading number and the hours are not padded.
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::int64_t secs = totalSeconds % 60;
    const std::string separator(spliter);
    if (days > 0) {
        return std::to_string(days) + separator + std::to_string(hours) + separator + TwoDigits(minutes) +
               separator + TwoDigits(secs);
    }
    if (hours > 0)
        return std::to_string(hours) + separator + TwoDigits(minutes) + separator + TwoDigits(secs);
    return std::to_string(minutes) + separator + TwoDigits(secs);
}

std::chrono::sys_seconds Extensions::ConvertFromTimestamp(std::int64_t timestamp) {
    return std::chrono::sys_seconds(std::chrono::seconds(timestamp));
}

std::int64_t Extensions::ConvertToTimestamp(DateTime date) {
    using namespace std::chrono;
    const auto ticks = duration_cast<nanoseconds>(date.time_since_epoch()).count();
    constexpr std::int64_t PER_SECOND = 1000000000LL;
    std::int64_t whole = ticks / PER_SECOND;
    std::int64_t rest = ticks % PER_SECOND;
    // Division truncates toward zero, so a negative remainder is shifted into [0, PER_SECOND). For
    // -1.25 s, whole -1 and rest -0.25 s become -2 and 0.75 s, which then rounds up to -1.
    if (rest < 0) {
        rest += PER_SECOND;
        --whole;
    }
    // A half moves up only from an odd second: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
    if (rest > PER_SECOND / 2 || (rest == PER_SECOND / 2 && (whole % 2) != 0)) ++whole;
    return whole;
}

std::string Extensions::Remove(const std::string& sourceString, const std::string& removeString) {
    const size_t index = sourceString.find(removeString);
    // Without the npos test, the second substr would start from an offset that has wrapped around.
    if (removeString.empty() || index == std::string::npos) return sourceString;
    return sourceString.substr(0, index) + sourceString.substr(index + removeString.size());
}

std::string Extensions::UppercaseWords(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    bool raise = true;
    for (size_t i = 0; i < value.size();) {
        size_t length = 1;
        const char32_t code = Decode(value, i, length);
        if (raise && length > 1) {
            Encode(ToUpper(code), out);
        } else if (raise) {
            // A one-byte result goes back as a raw byte, since Encode would expand a broken byte
            // of 0x80 or more into two.
            out += static_cast<char>(ToUpper(static_cast<unsigned char>(value[i])));
        } else {
            out.append(value, i, length);
        }
        // Only the plain space starts a new word, so "a b-c" becomes "A B-c".
        raise = code == U' ';
        i += length;
    }
    return out;
}

std::string Extensions::DeclOfNum(int number, const std::string& title1, const std::string& title2,
                                  const std::string& title5, const std::string& format) {
    // Indexed by the last digit, with 5 to 9 sharing the last slot; 0, 1 and 2 select title1,
    // title2 and title5.
    static constexpr std::array<int, 6> CASES = {2, 0, 1, 1, 1, 2};
    // Widened before taking the size, because the lowest int has no positive counterpart in int.
    const std::int64_t size = std::llabs(static_cast<long long>(number));
    const std::string* title;
    // The teens must be caught before the last digit is used: 12 and 112 take title5, while 22
    // goes on to title2.
    if (size % 100 > 4 && size % 100 < 20) {
        title = &title5;
    } else {
        const int form = CASES[static_cast<size_t>(std::min<std::int64_t>(size % 10, 5))];
        title = form == 0 ? &title1 : form == 1 ? &title2 : &title5;
    }
    return FormatTwo(format, std::to_string(number), *title);
}

std::string Extensions::FormatNumber(double value, bool singlePrecision) {
    std::array<char, 64> buffer{};
    // to_chars writes the shortest text that reads back as the same value. The cast to float
    // matters: 0.1f printed as a double would show the extra digits of its binary value.
    const auto result = singlePrecision ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                        static_cast<float>(value))
                                        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars adds no terminator, so result.ptr marks the end.
    return std::string(buffer.data(), result.ptr);
}
