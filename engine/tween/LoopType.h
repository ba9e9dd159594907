#pragma once

namespace eng {

/// How a looping tween starts each new loop.
enum class LoopType {
    Restart,      ///< every loop runs from the start value to the end value again
    Yoyo,         ///< odd loops run backwards, from the end value to the start value
    Incremental,  ///< each loop continues from where the last one ended (offset by end - start)
};

}  // namespace eng
