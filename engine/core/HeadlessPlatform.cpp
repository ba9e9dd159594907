#include "engine/core/HeadlessPlatform.h"

namespace eng {

double HeadlessPlatform::BeginFrame(int targetFrameRate) {
    (void)targetFrameRate;  // simulated time never waits
    _now += _step;
    return _step;
}

}  // namespace eng
