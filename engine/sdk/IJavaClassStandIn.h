#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace eng {

/// A desktop stand-in for one Android Java class that the game's plugins call.
class IJavaClassStandIn {
public:
    virtual ~IJavaClassStandIn() = default;
    /// Runs the static method `method` with `args` (a JSON array); throws JavaException when it
    /// has no such method.
    virtual void CallStatic(const std::string& method, const nlohmann::ordered_json& args) = 0;
    /// Reads the static field `field`; throws JavaException when it has no such field.
    virtual nlohmann::ordered_json GetStatic(const std::string& field) = 0;
};

}  // namespace eng
