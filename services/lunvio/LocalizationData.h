/*
 * Holds one table row as plain strings, which LunvioLocalization::Setup spreads into its map of
 * texts per language. The column names are not all ISO codes: jp feeds Japanese, sp feeds Spanish,
 * and zh serves three Chinese variants at once.
 */
#pragma once

#include <string>

namespace LunvioSpace {

/// One text key of the remote configuration with its translations.
struct LocalizationData {
    // The lookup key; when two rows share a code, the later one replaces the earlier in Setup.
    std::string code = "";
    std::string ar = "";
    std::string de = "";
    std::string en = "";
    std::string fr = "";
    std::string hi = "";
    std::string it = "";
    std::string jp = "";
    std::string ko = "";
    std::string pt = "";
    std::string ru = "";
    std::string sp = "";
    std::string tr = "";
    std::string zh = "";

    // A new language needs a member, a line here and an assignment in Setup.
    template <typename F>
    static void DescribeFields(F& field) {
        field("code", &LocalizationData::code);
        field("ar", &LocalizationData::ar);
        field("de", &LocalizationData::de);
        field("en", &LocalizationData::en);
        field("fr", &LocalizationData::fr);
        field("hi", &LocalizationData::hi);
        field("it", &LocalizationData::it);
        field("jp", &LocalizationData::jp);
        field("ko", &LocalizationData::ko);
        field("pt", &LocalizationData::pt);
        field("ru", &LocalizationData::ru);
        field("sp", &LocalizationData::sp);
        field("tr", &LocalizationData::tr);
        field("zh", &LocalizationData::zh);
    }
};

}  // namespace LunvioSpace
