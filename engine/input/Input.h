#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace eng {

/// Phase of a touch in the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen; positions in pixels, origin at the bottom left.
struct Touch {
    int FingerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

/// A pointer change in the order it happened this frame (the UI event system replays these,
/// so a press and release within one frame still clicks).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind Type = Kind::Down;
    int PointerId = 0;
    glm::vec2 Position{0.0f};
};

/// The frame's input: keys, axes, the mouse (the first touch on a touch screen) and touches.
/// Sources (SDL, a script, tests) feed it through the Inject calls; BeginFrame, run in frame
/// phase 1, ends the previous frame's "down" and "up" states.
class Input {
public:
    /// True while `key` is held.
    static bool GetKey(KeyCode key);
    /// True in the frame `key` went down.
    static bool GetKeyDown(KeyCode key);
    /// True in the frame `key` went up.
    static bool GetKeyUp(KeyCode key);
    /// True in the frame any key went down.
    static bool AnyKeyDown();
    /// "Horizontal" (A/D, arrows) or "Vertical" (S/W, arrows), smoothed toward the keys held
    /// (3 units a second, snapping through 0 on reversal); 0 for other names.
    static float GetAxis(const std::string& name);
    /// The same axes without smoothing: -1, 0 or 1.
    static float GetAxisRaw(const std::string& name);
    /// True while mouse button `button` (0 primary) is held; a touch counts as button 0.
    static bool GetMouseButton(int button);
    /// True in the frame the button went down.
    static bool GetMouseButtonDown(int button);
    /// True in the frame the button went up.
    static bool GetMouseButtonUp(int button);
    /// The pointer position in pixels, origin at the bottom left (z always 0).
    static glm::vec3 MousePosition();
    /// Number of touches this frame (at most one while multi-touch is off).
    static int TouchCount();
    /// Touch `index` (0 .. TouchCount()-1); throws std::out_of_range.
    static Touch GetTouch(int index);
    /// Whether more than one finger is reported (true by default).
    static bool MultiTouchEnabled();
    /// Switches multi-touch; while off, fingers after the first are ignored.
    static void SetMultiTouchEnabled(bool enabled);
    /// The pointer changes of this frame, in order.
    static const std::vector<PointerEvent>& PointerEvents();

    /// Source side: a key went down (`down`) or up.
    static void InjectKey(KeyCode key, bool down);
    /// Source side: pointer `id` (a finger or the mouse) went down at `position`.
    static void InjectPointerDown(int id, glm::vec2 position);
    /// Source side: pointer `id` moved to `position`.
    static void InjectPointerMove(int id, glm::vec2 position);
    /// Source side: pointer `id` went up at `position`.
    static void InjectPointerUp(int id, glm::vec2 position);
    /// Source side: the mouse moved without a button (hover); only the position changes.
    static void InjectMouseHover(glm::vec2 position);
    /// Starts a frame: clears the down/up states and pointer events of the last one and
    /// advances the axes by `deltaTime` seconds.
    static void BeginFrame(float deltaTime);
    /// Applies the axes' smoothing for the keys held now (called after the frame's events).
    static void UpdateAxes(float deltaTime);
    /// Forgets everything (tests).
    static void Reset();
};

}  // namespace eng
