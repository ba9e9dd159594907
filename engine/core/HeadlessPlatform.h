#pragma once

#include "engine/core/IPlatform.h"

namespace eng {

/// A platform with a simulated clock: every frame lasts exactly the fixed step, nothing waits.
class HeadlessPlatform : public IPlatform {
public:
    /// `fixedDeltaTime`: seconds of one frame (1/60 by default).
    explicit HeadlessPlatform(double fixedDeltaTime = 1.0 / 60.0) : _step(fixedDeltaTime) {}
    bool IsHeadless() const override { return true; }
    double BeginFrame(int targetFrameRate) override;
    double Now() const override { return _now; }
    /// The fixed step.
    double Step() const { return _step; }

private:
    double _step;
    double _now = 0;
};

}  // namespace eng
