/*
 * Turns the notification text into lists grouped by category. Parse first brings line ends to one
 * form, then splits the text into lines and each line into fields, and files each usable record
 * under its category. Numbers are read leniently, so a bad number becomes 0 while the record is
 * kept.
 */
#include "services/notifications/NotificationTextAssetParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"

namespace Nordvik::Features::Notifications {

namespace {

// Empty parts are kept, so n separators give n + 1 parts: "a,,b" yields "a", "" and "b", and an
// empty text yields one empty part. Parse relies on this to keep field positions fixed.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Lenient: white space around the digits is ignored, anything else that is not a whole number reads 0.
int ReadInt(const std::string& field) {
    const std::string trimmed = Trim(field);
    int value = 0;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    // std::from_chars accepts a minus sign but not a plus sign, so a leading plus is stepped over.
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    // Stopping before the end means trailing characters: "12x" reads 0, not 12. Empty and
    // out-of-range fields also give 0.
    if (error != std::errc() || end != last) return 0;
    return value;
}

}  // namespace

NotificationsByCategory NotificationTextAssetParser::Parse(const std::string& input) {
    NotificationsByCategory result;
    // A line feed alone also ends a line, so texts saved with either convention read the same.
    std::string text = input;
    std::replace(text.begin(), text.end(), '\n', lineSeperator);
    int lineNumber = 0;
    for (const std::string& line : Split(text, lineSeperator)) {
        ++lineNumber;
        // A CRLF has become two CRs by now, and the empty line between them is dropped here.
        if (Trim(line).empty()) continue;
        const auto fields = Split(line, fieldSeperator);
        // Quotes do not protect a comma, so texts must not contain one. Fields after the seventh
        // are ignored.
        if (fields.size() < 7) {
            eng::Log::Error("Notifications: line " + std::to_string(lineNumber) + " has " +
                            std::to_string(fields.size()) + " fields, 7 needed; skipped");
            continue;
        }
        NotificationData data;
        data.id = ReadInt(fields[0]);
        data.title = fields[1];
        data.body = fields[2];
        data.body.erase(std::remove(data.body.begin(), data.body.end(), '"'), data.body.end());
        data.hours = ReadInt(fields[3]);
        data.minutes = ReadInt(fields[4]);
        data.seconds = ReadInt(fields[5]);
        data.category = fields[6];
        // Names are compared exactly, spaces included. A linear search over a vector keeps the
        // order of first appearance, which a std::map would lose.
        auto category = std::find_if(result.begin(), result.end(),
                                     [&data](const auto& entry) { return entry.first == data.category; });
        if (category == result.end()) {
            result.emplace_back(data.category, std::vector<NotificationData>{});
            // Adding an entry may move the vector's storage, so the iterator is taken again.
            category = result.end() - 1;
        }
        category->second.push_back(std::move(data));
    }
    return result;
}

}  // namespace Nordvik::Features::Notifications
