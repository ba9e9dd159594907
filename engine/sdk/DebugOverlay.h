#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct ImDrawData;

namespace eng {
class UiBatch;
}
struct ImGuiContext;

namespace eng {

/// The in-game debug overlay: a Dear ImGui panel with system information, the log console and the
/// panels other modules add. It has an entry code of its own (empty: none); callers may show the panel
/// without it. Every request it receives is recorded (service "DebugOverlay"). Main thread only.
class DebugOverlay {
public:
    static constexpr const char* SERVICE = "DebugOverlay";
    static constexpr std::size_t MAX_CONSOLE_LINES = 200;

    /// The current application's overlay, made on first use (with its ImGui context).
    static DebugOverlay& Instance();
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    /// Shows the panel; with `requireEntryCode` and an entry code set, the code prompt comes first.
    void ShowDebugPanel(bool requireEntryCode = true);
    /// Hides the panel and the prompt.
    void HideDebugPanel();
    /// True while the panel itself (not the prompt) is shown.
    bool IsDebugPanelVisible() const { return _panelVisible; }
    /// True while the entry-code prompt is shown.
    bool IsEntryCodePromptVisible() const { return _promptVisible; }
    /// Sets the overlay's own entry code (empty: none).
    void SetEntryCode(std::string code) { _entryCode = std::move(code); }
    /// Answers the prompt: the panel opens when `code` matches exactly; returns whether it did.
    bool SubmitEntryCode(const std::string& code);

    /// Adds a section of immediate-mode widgets, drawn inside the panel every frame it is shown; `draw`
    /// calls ImGui directly (or the helpers below). Returns an id for RemoveSection.
    int AddSection(std::string title, std::function<void()> draw);
    /// Removes a section; unknown ids are ignored.
    void RemoveSection(int id);

    /// An immediate-mode button for sections: true in the frame it was clicked.
    static bool Button(const char* label);
    /// A line of text for sections.
    static void Text(const std::string& text);

    /// Lines of the log console, oldest first (at most MAX_CONSOLE_LINES).
    const std::deque<std::string>& ConsoleLines() const { return _console; }
    /// Starts copying the engine log into the console (idempotent).
    void AttachLog();
    /// Extra lines shown in the system section (version, quality, frame rate...), produced each frame.
    void SetSystemInfo(std::function<std::vector<std::string>()> info) { _systemInfo = std::move(info); }

    /// Builds this frame's widgets for a display of `width` x `height` pixels; returns the draw data, or
    /// null when nothing is shown. The renderer hook draws the result.
    ImDrawData* BuildFrame(int width, int height, float deltaTime);
    /// Feeds a pointer position and button state (pixels, top-left origin) for the next frame.
    void SetPointer(float x, float y, bool down);
    /// True when the overlay wants the pointer (a click over its window).
    bool WantsPointer() const;
    /// The overlay's ImGui context.
    ImGuiContext* Context() const { return _context; }
    /// Draws the overlay in the UI pass of the render system (last, over every canvas), fed with the
    /// engine's pointer. Idempotent; does nothing without a render system.
    void Install();
    /// Adds this frame's overlay triangles to `batch` for a display of `width` x `height` pixels.
    void AppendTo(UiBatch& batch, int width, int height, float deltaTime);
    /// Number of frames built while something was shown.
    std::int64_t BuiltFrames() const { return _builtFrames; }

    /// Made by the application (see Instance).
    DebugOverlay();

private:
    void DrawPrompt();
    void DrawPanel();

    struct Section {
        int Id;
        std::string Title;
        std::function<void()> Draw;
    };

    ImGuiContext* _context = nullptr;
    bool _panelVisible = false;
    bool _promptVisible = false;
    std::string _entryCode;
    char _typed[16] = {};
    std::vector<Section> _sections;
    int _nextSectionId = 1;
    std::deque<std::string> _console;
    std::uint64_t _logSubscription = 0;
    std::function<std::vector<std::string>()> _systemInfo;
    std::int64_t _builtFrames = 0;
    int _overlayId = 0;
};

}  // namespace eng
