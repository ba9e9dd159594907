#pragma once

#include <stdexcept>

namespace eng {

/// Thrown for a missing or conflicting binding, or a cycle while resolving.
class BindingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
