#pragma once

namespace eng {

/// Coordinate space of a transform operation: world (0) or the transform's own local space (1).
enum class Space { World = 0, Self = 1 };

}  // namespace eng
