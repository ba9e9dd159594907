#pragma once

#include <optional>
#include <string>

namespace eng {

/// Text resources that ship with the game, read from the content folder's "text" subfolder.
class TextResources {
public:
    /// The text of resource `name`: content/text/<name>, else <name>.txt, else <name>.json; nullopt when
    /// none exists or `name` would leave the folder (absolute, "..").
    static std::optional<std::string> Load(const std::string& name);
};

}  // namespace eng
