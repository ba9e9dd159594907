#pragma once

namespace Quantle::ProceduralEasing {

// How DynamicTest moves its model toward the target.
enum class MoveMode { Tween = 0, Spring = 1, Dynamic = 2 };

}  // namespace Quantle::ProceduralEasing
