/*
 * Looks up translated texts in a map from key to language to text. Setup picks the language from
 * the device and rebuilds the map from the configuration rows; before it has run, GetLocalizedText
 * finds no key. OverrideLanguage changes the language for later lookups without touching the
 * texts, but the next Setup chooses from the device again.
 */
#include "services/lunvio/LunvioLocalization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdk/DeviceInfo.h"

namespace LunvioSpace {

LunvioLanguages LunvioLocalization::currentLanguage = LunvioLanguages::English;
std::map<std::string, std::map<LunvioLanguages, std::string>> LunvioLocalization::localizationTexts;
// The languages Setup accepts. Each has an assignment in Setup's loop; one added here without it
// would pass the check and then show English texts.
std::vector<LunvioLanguages> LunvioLocalization::supportedLanguages = {LunvioLanguages::Arabic,
                                                                       LunvioLanguages::German,
                                                                       LunvioLanguages::English,
                                                                       LunvioLanguages::French,
                                                                       LunvioLanguages::Italian,
                                                                       LunvioLanguages::Japanese,
                                                                       LunvioLanguages::Korean,
                                                                       LunvioLanguages::Portuguese,
                                                                       LunvioLanguages::Russian,
                                                                       LunvioLanguages::Spanish,
                                                                       LunvioLanguages::Turkish,
                                                                       LunvioLanguages::Chinese,
                                                                       LunvioLanguages::ChineseTraditional,
                                                                       LunvioLanguages::ChineseSimplified,
                                                                       LunvioLanguages::Hindi};
// Tells the outcome of the latest GetLocalizedText call, which resets it first; read it before the
// next lookup.
bool LunvioLocalization::keyNotFound = false;

namespace {

// Works from left to right and never rescans what it inserted, so replacing "a" with "aa" in "aba"
// ends with "aabaa".
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at each position, so the loop would never end.
    if (from.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

}  // namespace

void LunvioLocalization::Setup(const std::vector<LocalizationData>& localizationDatas) {
    localizationTexts.clear();
    // The cast relies on the device's language numbers being the same as those of LunvioLanguages.
    currentLanguage = static_cast<LunvioLanguages>(eng::DeviceInfo::Language());
    // The locale is asked just when the device reports no known language. A result of "hi" selects
    // Hindi; others, including the empty string after a failed query, select English.
    if (currentLanguage == LunvioLanguages::Unknown) {
        currentLanguage =
            GetNativeSystemLanguage() == "hi" ? LunvioLanguages::Hindi : LunvioLanguages::English;
    }
    // Runs after the unknown case is settled, so the warning names a real language. A device set
    // to Polish, for example, is switched to English here.
    if (std::find(supportedLanguages.begin(), supportedLanguages.end(), currentLanguage) ==
        supportedLanguages.end()) {
        eng::Log::Warning("Lanugage: " + LunvioLanguageName(currentLanguage) +
                          " is not supported! Changing to English!");
        currentLanguage = LunvioLanguages::English;
    }
    for (const auto& row : localizationDatas) {
        // A repeated code starts from an empty entry, so the last row wins as a whole.
        localizationTexts.erase(row.code);
        auto& texts = localizationTexts[row.code];
        texts[LunvioLanguages::Arabic] = row.ar;
        texts[LunvioLanguages::German] = row.de;
        texts[LunvioLanguages::English] = row.en;
        texts[LunvioLanguages::French] = row.fr;
        texts[LunvioLanguages::Italian] = row.it;
        texts[LunvioLanguages::Japanese] = row.jp;
        texts[LunvioLanguages::Korean] = row.ko;
        texts[LunvioLanguages::Portuguese] = row.pt;
        texts[LunvioLanguages::Russian] = row.ru;
        texts[LunvioLanguages::Spanish] = row.sp;
        texts[LunvioLanguages::Turkish] = row.tr;
        // The table has one Chinese column, so the same text is stored for the general,
        // traditional and simplified variants.
        texts[LunvioLanguages::Chinese] = row.zh;
        texts[LunvioLanguages::ChineseTraditional] = row.zh;
        texts[LunvioLanguages::ChineseSimplified] = row.zh;
        texts[LunvioLanguages::Hindi] = row.hi;
    }
}

// A missing key sets keyNotFound and returns a visible marker, such as "NOT FOUND[shop_title]", so
// the caller always gets some text to show.
std::string LunvioLocalization::GetLocalizedText(const std::string& key,
                                                 const std::optional<std::string>& val1,
                                                 const std::optional<std::string>& val2,
                                                 const std::optional<std::string>& val3,
                                                 const std::optional<std::string>& val4,
                                                 const std::optional<std::string>& val5) {
    keyNotFound = false;
    auto entry = localizationTexts.find(key);
    if (entry == localizationTexts.end()) {
        keyNotFound = true;
        return "NOT FOUND[" + key + "]";
    }
    auto text = entry->second.find(currentLanguage);
    // Needed when OverrideLanguage chose a language that Setup stores no texts for. A stored but
    // blank translation counts as found and is returned blank.
    if (text == entry->second.end()) text = entry->second.find(LunvioLanguages::English);
    std::string result = text == entry->second.end() ? "" : text->second;
    const std::optional<std::string>* values[] = {&val1, &val2, &val3, &val4, &val5};
    // Placeholders count from 1 and the array from 0: with val1 as "7", "Level {1}" becomes "Level
    // 7". An absent value leaves its placeholder in the text. The values go in by number, so a
    // "{2}" inside val1 is itself replaced when val2 is given.
    for (int k = 1; k <= 5; ++k) {
        const char placeholder[] = {'{', static_cast<char>('0' + k), '}', '\0'};
        const std::optional<std::string>& value = *values[k - 1];
        if (value.has_value()) ReplaceAll(result, placeholder, *value);
    }
    // Turns a backslash followed by n or t, stored as two characters, into a real line feed or
    // tab. As this comes after the placeholders, such pairs inside inserted values are converted
    // too.
    ReplaceAll(result, "\\n", "\n");
    ReplaceAll(result, "\\t", "\t");
    return result;
}

// Leaves keyNotFound alone, so a caller can test a key without disturbing the result of an earlier
// lookup.
bool LunvioLocalization::NoLocalizationKey(const std::string& key) {
    return localizationTexts.find(key) == localizationTexts.end();
}

// Takes effect at the next lookup, as the texts of the stored languages stay in memory. The
// language is not compared with supportedLanguages; the English fallback in GetLocalizedText
// covers the others.
void LunvioLocalization::OverrideLanguage(LunvioLanguages language) {
    currentLanguage = language;
}

// A failed query is logged and becomes an empty string, so Setup can go on and settle on English.
std::string LunvioLocalization::GetNativeSystemLanguage() {
    try {
        return eng::DeviceInfo::DefaultLocaleLanguage();
    } catch (const std::exception& e) {
        eng::Log::Error(e.what());
        return "";
    }
}

}  // namespace LunvioSpace
