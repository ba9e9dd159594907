#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace eng {

/// A rectangle in pixels, origin at the bottom left.
struct ScreenRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    bool operator==(const ScreenRect&) const = default;
};

/// The screen model: size in pixels, dots per inch and the safe area (the part not covered by
/// notches and rounded corners). Set by the render system from the window or --screen.
class Screen {
public:
    /// Width in pixels.
    static int Width();
    /// Height in pixels.
    static int Height();
    /// Dots per inch.
    static float Dpi();
    /// The safe area in pixels (the whole screen unless overridden).
    static ScreenRect SafeArea();
    /// Sets the size (the safe area follows unless it was overridden).
    static void SetSize(int width, int height);
    /// Sets the dots per inch.
    static void SetDpi(float dpi);
    /// Fixes the safe area (tests and --screen W x H:L,T,R,B).
    static void SetSafeArea(const ScreenRect& area);
    /// Parses insets "L,T,R,B" (pixels from each edge) against the current size; false when malformed.
    static bool SetSafeAreaInsets(const std::string& insets);
    /// Back to 1080 x 1920, 160 dpi, no override.
    static void Reset();
};

}  // namespace eng
