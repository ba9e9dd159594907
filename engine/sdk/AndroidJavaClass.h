#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/sdk/IJavaClassStandIn.h"
#include "engine/sdk/JavaException.h"

namespace eng {

/// A handle on an Android Java class by its full name, as the platform's bridge gives it. On the
/// desktop the class is a registered stand-in; the studio plugin's stand-in is registered by
/// default. Calls on a class with no stand-in throw JavaException, as an absent plugin would.
class AndroidJavaClass {
public:
    /// A handle on `className` (resolved at each call, so a stand-in may be swapped by tests).
    explicit AndroidJavaClass(std::string className);

    /// Calls a static method with the given arguments.
    template <typename... Args>
    void CallStatic(const std::string& method, const Args&... args) const {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        (list.push_back(args), ...);
        Resolve().CallStatic(method, list);
    }
    /// Reads a static field as T; throws JavaException when it is missing or of another type.
    template <typename T>
    T GetStatic(const std::string& field) const {
        nlohmann::ordered_json value = Resolve().GetStatic(field);
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw JavaException("java.lang.IllegalArgumentException: field " + field + ": " + e.what());
        }
    }
    /// The class name.
    const std::string& ClassName() const { return _className; }

    /// Makes `standIn` answer for `className` (replacing any other).
    static void Register(const std::string& className, std::shared_ptr<IJavaClassStandIn> standIn);
    /// The stand-in answering for `className`, or null.
    static std::shared_ptr<IJavaClassStandIn> Find(const std::string& className);
    /// Removes the stand-in of `className`: calls on it then fail as for a missing class.
    static void Unregister(const std::string& className);
    /// Puts the default stand-ins back (the studio plugin's, freshly made).
    static void RestoreDefaults();

private:
    IJavaClassStandIn& Resolve() const;
    std::string _className;
};

}  // namespace eng
