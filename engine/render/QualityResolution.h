#pragma once

#include <cstdint>

namespace eng {

/// The screen as the quality settings see it: the window (display) size and refresh rate reported by
/// the platform, and the rendering resolution the game asks for. The renderer draws at the rendering
/// resolution (times the DPI factor) and scales the picture up to the window.
class QualityResolution {
public:
    /// Called by the platform layer when the window size or display changes.
    static void SetDisplay(int width, int height, int refreshRate);
    /// Display width in pixels (the screen model's until SetDisplay is called).
    static int DisplayWidth();
    /// Display height in pixels.
    static int DisplayHeight();
    /// The display's refresh rate in Hz (60 when unknown).
    static int RefreshRate();

    /// Asks for a rendering resolution of `width` x `height` pixels (each at least 1).
    static void SetResolution(int width, int height, bool fullScreen);
    /// Rendering width in pixels (the display width until SetResolution is called).
    static int Width();
    /// Rendering height in pixels (the display height until SetResolution is called).
    static int Height();
    /// Whether the last SetResolution asked for full screen (true by default).
    static bool FullScreen();
    /// Rendering size as a fraction of the display, per axis (1 when not set), DPI factor included.
    static float ScaleX();
    static float ScaleY();
    /// Counter that moves on every change.
    static std::uint64_t Revision();
    /// Forgets the asked resolution and the reported display (back to the screen model's size, 60 Hz).
    static void Reset();
};

}  // namespace eng
