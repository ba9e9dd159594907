#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/serial/fields/Fields.h"
#include "engine/serial/json/JsonFieldReader.h"

namespace eng {

/// What loading one content file met: the file, its bad values (each with its JSON path) and the
/// keys that name no field.
struct ContentReport {
    std::filesystem::path File;
    std::vector<JsonFieldError> Errors;
    std::vector<std::string> UnknownKeys;

    bool Clean() const { return Errors.empty() && UnknownKeys.empty(); }
};

/// Reads configuration assets (records with a field description, Fields.h) from JSON content
/// files, one file per asset. Bad content never stops the game: a value of the wrong type, an
/// unknown enumeration name or a number out of range keeps that field's default and the rest of
/// the file is read; a missing, unreadable or malformed (cut short) file gives the asset's
/// defaults. Each fault is logged as one error line naming the file and the JSON path:
///     Content "<file>" at $.GameAreasConfig[0].IsLimitByAreaProgress: expected a boolean, found a string
/// and a key that names no field as a warning.
class ContentLoader {
public:
    ContentLoader() = delete;

    /// The asset read from `file` over a default-constructed one; `report`, if given, receives
    /// what was met. Never throws for bad content.
    template <DescribedRecord T>
    static std::shared_ptr<T> Load(const std::filesystem::path& file, ContentReport* report = nullptr) {
        return LoadSection<T>(file, "", report);
    }

    /// As Load, from the object under the top-level key `section` of a file that holds several
    /// (as the build settings do); an absent section gives the defaults without a fault. An empty
    /// `section` reads the whole file.
    template <DescribedRecord T>
    static std::shared_ptr<T> LoadSection(const std::filesystem::path& file, const std::string& section,
                                          ContentReport* report = nullptr) {
        auto asset = std::make_shared<T>();
        ContentReport local;
        ContentReport& sink = report ? *report : local;
        sink = ContentReport{file, {}, {}};
        nlohmann::ordered_json root;
        if (ReadTree(file, root, sink)) {
            JsonFieldReader reader(JsonFieldReader::Mode::Lenient);
            if (section.empty()) {
                reader.Read(root, *asset, "$");
            } else if (auto it = root.find(section); it != root.end() && !it->is_null()) {
                reader.Read(*it, *asset, JsonFieldReader::KeyPath("$", section));
            }
            for (JsonFieldError error : reader.Errors()) {
                error.Message += "; the field keeps its default";
                sink.Errors.push_back(std::move(error));
            }
            sink.UnknownKeys = reader.UnknownKeys();
        }
        LogReport(sink);
        return asset;
    }

private:
    // The parsed top-level object; false (with the fault in `report`) when there is none.
    static bool ReadTree(const std::filesystem::path& file, nlohmann::ordered_json& root,
                         ContentReport& report);
    static void LogReport(const ContentReport& report);
};

}  // namespace eng
