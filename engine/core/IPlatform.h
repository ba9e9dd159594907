#pragma once

namespace eng {

class Application;

/// The platform under the frame loop: its clock and frame pacing. Headless runs use a simulated clock with
/// a fixed step; windowed runs use the system clock (the window itself is created by the render module).
class IPlatform {
public:
    virtual ~IPlatform() = default;
    /// True when no window, audio device or real clock is used.
    virtual bool IsHeadless() const = 0;
    /// Waits as the target frame rate asks (a value <= 0: no limit) and returns the unscaled seconds since
    /// the previous frame began (the fixed step when headless).
    virtual double BeginFrame(int targetFrameRate) = 0;
    /// Seconds since start-up by this platform's clock.
    virtual double Now() const = 0;
};

}  // namespace eng
