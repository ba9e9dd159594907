#pragma once

#include <stdexcept>

namespace eng::nrbf {

/// Thrown for a stream that is malformed, truncated, over a limit or does not fit the target types.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng::nrbf
