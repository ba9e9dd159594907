/*
 * Turns a resource name into the text of a file under the content folder, refusing names that lead
 * elsewhere and trying the bare name before the known extensions.
 */
#include "engine/io/TextResources.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/io/File.h"

namespace eng {

namespace fs = std::filesystem;

std::optional<std::string> TextResources::Load(const std::string& name) {
    if (name.empty()) return std::nullopt;
    fs::path relative(name);
    if (relative.is_absolute()) return std::nullopt;
    // Compared part by part, so "a/../b" is refused while "a..b" is an ordinary name.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    fs::path folder = Application::ContentPath() / "text";
    for (const char* extension : {"", ".txt", ".json"}) {
        fs::path candidate = folder / (name + extension);
        if (!File::Exists(candidate)) continue;
        try {
            return File::ReadAllText(candidate);
        } catch (const IOException&) {
            // An existing file that cannot be read ends the search; later extensions are not
            // tried.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace eng
