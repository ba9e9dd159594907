#pragma once

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace eng {

/// Runs one life-cycle callback of a component; an exception escaping it is logged and swallowed so the
/// frame goes on (the other components still run).
template <typename F>
inline void LifecycleCall(Component& component, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in ") + what + " of '" + component.GetName() +
                       "': " + e.what());
    } catch (...) {
        Log::Exception(std::string("Unknown exception in ") + what + " of '" + component.GetName() + "'");
    }
}

}  // namespace eng
