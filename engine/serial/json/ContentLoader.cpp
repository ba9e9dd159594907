/*
 * Gets a content file as far as a parsed top-level object and logs the finished report. ReadTree
 * turns each failure it meets into one error entry and returns false. LoadSection then skips
 * binding, still calls LogReport and returns the default-constructed asset.
 */
#include "engine/serial/json/ContentLoader.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/serial/json/JsonPathParser.h"

namespace eng {

bool ContentLoader::ReadTree(const std::filesystem::path& file, nlohmann::ordered_json& root,
                             ContentReport& report) {
    std::string text;
    try {
        text = File::ReadAllText(file);
    } catch (const std::exception& error) {
        report.Errors.push_back(
            {"$", std::string("cannot be read (") + error.what() + "); the asset keeps its defaults"});
        return false;
    }
    if (auto fault = JsonPathParser::Parse(text, root)) {
        fault->Message += "; the asset keeps its defaults";
        report.Errors.push_back(*fault);
        return false;
    }
    // Well-formed text can still have another kind of value on top: `[1]` ends here with "found an
    // array". LoadSection relies on this when it looks up a section by key in the root.
    if (!root.is_object()) {
        report.Errors.push_back({"$", std::string("expected an object, found ") +
                                          JsonFieldReader::Describe(root) +
                                          "; the asset keeps its defaults"});
        return false;
    }
    return true;
}

void ContentLoader::LogReport(const ContentReport& report) {
    const std::string file = "Content \"" + report.File.string() + "\" at ";
    for (const JsonFieldError& error : report.Errors) {
        Log::Error(file + error.Path + ": " + error.Message);
    }
    for (const std::string& key : report.UnknownKeys) {
        Log::Warning(file + key + ": no such field; the key is ignored");
    }
}

}  // namespace eng
