#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

/// The SDL window with its OpenGL ES 3.0 context. Under SDL's offscreen video driver it
/// renders without a display.
class Window {
public:
    /// Opens a window of `width` x `height` pixels; nullptr with `error` set when SDL or the
    /// GL context cannot be had.
    static std::unique_ptr<Window> Create(const std::string& title, int width, int height,
                                          std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Presents the drawn frame.
    void Swap();
    /// Size of the drawable area in pixels.
    glm::ivec2 DrawableSize() const;
    /// Dots per inch of the display, 160 when SDL cannot tell.
    float Dpi() const;
    /// The SDL window.
    SDL_Window* Handle() const { return _window; }

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace eng
