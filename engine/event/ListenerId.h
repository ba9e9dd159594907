#pragma once

#include <cstdint>

namespace eng {

/// Handle of a listener added to an Event; 0 is never a valid id.
using ListenerId = std::uint64_t;

}  // namespace eng
