#pragma once

#include <string>

namespace Nordvik::SceneFader {

// The dotted "Loading" text of the black-screen and scrolling covers.
class LoadingDots {
public:
    // `text` followed by floor((time * dotsSpeed) mod 4) dots.
    static std::string Compose(const std::string& text, double time, float dotsSpeed);
};

}  // namespace Nordvik::SceneFader
