#pragma once

#include <stdexcept>

namespace eng {

/// A failure raised on the Java side of the Android bridge (class, method or field not found).
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
