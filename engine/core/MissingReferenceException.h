#pragma once

#include <stdexcept>

namespace eng {

/// Thrown when a destroyed object is used through a `Ref<T>`.
class MissingReferenceException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace eng
