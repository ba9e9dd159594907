/*
 * Turns a language into its name by using the enum's number as an index, so NAMES must keep the
 * order of LunvioLanguages: 10 gives "English".
 */
#include "services/lunvio/LunvioLanguages.h"

std::string LunvioLanguageName(LunvioLanguages language) {
    static const char* NAMES[] = {
        "Afrikaans", "Arabic",     "Basque",     "Belarusian",    "Bulgarian", "Catalan",   "Chinese",
        "Czech",     "Danish",     "Dutch",      "English",       "Estonian",  "Faroese",   "Finnish",
        "French",    "German",     "Greek",      "Hebrew",        "Hugarian",  "Icelandic", "Indonesian",
        "Italian",   "Japanese",   "Korean",     "Latvian",       "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",    "Slovenian", "Spanish",
        "Swedish",   "Thai",       "Turkish",    "Ukrainian",     "Vietnamese", "ChineseSimplified",
        "ChineseTraditional", "Unknown", "Hindi"};
    int index = static_cast<int>(language);
    // A number outside the table comes back as digits, so -1 gives "-1" and 44, one past the last
    // name, gives "44". The bound is computed from the table and follows added names.
    if (index < 0 || index >= static_cast<int>(sizeof(NAMES) / sizeof(NAMES[0]))) return std::to_string(index);
    return NAMES[index];
}
