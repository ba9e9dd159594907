#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/lunvio/LocalizationData.h"
#include "services/lunvio/LunvioLanguages.h"

namespace LunvioSpace {

/// The SDK's text table, filled from the remote configuration's localisation rows.
class LunvioLocalization {
public:
    static LunvioLanguages currentLanguage;
    static std::map<std::string, std::map<LunvioLanguages, std::string>> localizationTexts;
    static std::vector<LunvioLanguages> supportedLanguages;
    static bool keyNotFound;

    /// Rebuilds the table from `localizationDatas` and picks the language from the system's.
    static void Setup(const std::vector<LocalizationData>& localizationDatas);
    /// The text of `key` in the current language (English when it has none), with "{1}".."{5}"
    /// replaced by the values given and "\n", "\t" escapes turned into line breaks and tabs;
    /// "NOT FOUND[key]" (and keyNotFound set) when the table has no such key.
    static std::string GetLocalizedText(const std::string& key,
                                        const std::optional<std::string>& val1 = std::nullopt,
                                        const std::optional<std::string>& val2 = std::nullopt,
                                        const std::optional<std::string>& val3 = std::nullopt,
                                        const std::optional<std::string>& val4 = std::nullopt,
                                        const std::optional<std::string>& val5 = std::nullopt);
    /// True when the table has no entry for `key`.
    static bool NoLocalizationKey(const std::string& key);
    /// Uses `language` until the next Setup.
    static void OverrideLanguage(LunvioLanguages language);
    /// The platform's default-locale language code (such as "hi"); "" on failure.
    static std::string GetNativeSystemLanguage();
};

}  // namespace LunvioSpace
