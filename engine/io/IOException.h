#pragma once

#include <stdexcept>

namespace eng {

/// Thrown by File operations that fail (missing file, no permission, full disk...).
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
