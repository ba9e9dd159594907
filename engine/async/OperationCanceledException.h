#pragma once

#include <stdexcept>

namespace eng {

/// Thrown into a task whose wait was cancelled through its CancellationToken.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace eng
