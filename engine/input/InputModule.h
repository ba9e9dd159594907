#pragma once

#include <functional>

union SDL_Event;

namespace eng {

class Application;

/// Feeds Input once a frame (frame phase 1): SDL's keyboard, mouse and touch events in a
/// window, the --input script in any run, and the commands of a --drive run (DriveMode). SDL's quit event
/// quits the application; window focus and the platform's background/foreground events become focus and
/// pause.
class InputModule {
public:
    /// Registers the frame hook with `app`; loads --input when given (a missing or malformed
    /// file is logged and the run goes on without it).
    static void Install(Application& app);
    /// Pumps SDL's events into Input now (the hook calls this when a window exists).
    static void PumpSdlEvents();
    /// Sets a function that sees every SDL event after Input has (the render system's window).
    static void SetEventListener(std::function<void(const SDL_Event&)> listener);
    /// Adds a filter that sees every SDL event before Input; when it returns true the event is
    /// consumed (an overlay under the pointer keeps clicks from the game). Filters run in the
    /// order added; returns an id for RemoveEventFilter.
    static int AddEventFilter(std::function<bool(const SDL_Event&)> filter);
    /// Removes a filter.
    static void RemoveEventFilter(int id);
};

}  // namespace eng
