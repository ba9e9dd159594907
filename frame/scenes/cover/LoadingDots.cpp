/*
 * Appends zero to three dots to a text, depending on the time.
 */
#include "frame/scenes/cover/LoadingDots.h"

#include <cmath>

namespace Nordvik::SceneFader {

std::string LoadingDots::Compose(const std::string& text, double time, float dotsSpeed) {
    double cycle = std::fmod(time * dotsSpeed, 4.0);
    // fmod keeps the sign, so -0.5 becomes 3.5 and gives three dots.
    if (cycle < 0.0) cycle += 4.0;
    const int dots = static_cast<int>(std::floor(cycle));
    return text + std::string(static_cast<size_t>(dots), '.');
}

}  // namespace Nordvik::SceneFader
