/*
 * Turns a runtime type into readable text for the state machine's exception messages.
 */
#include "frame/statemachine/StateMachine.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Nordvik::StateMachine {

std::string StateMachine::TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates with malloc; name already holds its own copy, and freeing null is
    // harmless.
    std::free(demangled);
    return name;
}

}  // namespace Nordvik::StateMachine
