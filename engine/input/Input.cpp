/*
 * Turns raw key and pointer changes into input state that game code can poll once a frame. The
 * Inject calls write to one shared InputState and the Get calls read it. A frame has to run
 * BeginFrame, then the injects, then UpdateAxes: the first drops the last frame's edges, and the
 * last reads the keys that the injects left held. The mouse is derived from whichever pointer is
 * primary, so a finger and a mouse button take the same path.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/core/Application.h"

namespace eng {

namespace {

struct PointerState {
    int Id = 0;
    glm::vec2 Position{0.0f};
    // Position at the last BeginFrame, or at the press for a new pointer; GetTouch measures its
    // delta from here.
    glm::vec2 FrameStart{0.0f};
    bool Began = false;
    bool Ended = false;
    bool Moved = false;
};

struct InputState {
    // Held lasts until the release, Down and Up until the next BeginFrame. A key tapped within one
    // frame is in Down and Up but not in Held.
    std::set<int32_t> Held, Down, Up;
    std::vector<PointerState> Pointers;  // in the order they went down
    std::vector<PointerEvent> Events;
    glm::vec2 Mouse{0.0f};
    bool MouseHeld = false, MouseDown = false, MouseUp = false;
    bool MultiTouch = true;
    float Horizontal = 0.0f, Vertical = 0.0f;
};

InputState& S() {
    return Application::System<InputState>();
}

constexpr float AXIS_SPEED = 3.0f;

bool Held(KeyCode key) {
    return S().Held.count(static_cast<int32_t>(key)) > 0;
}

float RawAxis(const std::string& name) {
    if (name == "Horizontal") {
        return (Held(KeyCode::D) || Held(KeyCode::RightArrow) ? 1.0f : 0.0f) -
               (Held(KeyCode::A) || Held(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    }
    if (name == "Vertical") {
        return (Held(KeyCode::W) || Held(KeyCode::UpArrow) ? 1.0f : 0.0f) -
               (Held(KeyCode::S) || Held(KeyCode::DownArrow) ? 1.0f : 0.0f);
    }
    return 0.0f;
}

// With deltaTime 0.1 the step is 0.3, so a held key takes the value from 0 through 0.3, 0.6 and
// 0.9 to 1, where min stops the overshoot. On reversal, 0.6 with target -1 drops to 0 and reaches
// -0.3 in the same call.
void Smooth(float& value, float target, float deltaTime) {
    if (target != 0.0f && value != 0.0f && (target > 0) != (value > 0)) value = 0.0f;  // snap on reversal
    const float step = AXIS_SPEED * deltaTime;
    if (value < target)
        value = std::min(target, value + step);
    else if (value > target)
        value = std::max(target, value - step);
}

// Ended entries are skipped, so an id that lifts and goes down again within a frame gets a second
// entry. The result points into the vector and is invalid after the next push_back or erase.
PointerState* Find(int id) {
    for (auto& p : S().Pointers)
        if (p.Id == id && !p.Ended) return &p;
    return nullptr;
}

// The pointer that drives the mouse: the first one still down, else the last that ended.
bool IsPrimary(int id) {
    for (const auto& p : S().Pointers) {
        // Ended pointers with other ids are passed over: once 1 has lifted while 2 is still down,
        // 2 is primary.
        if (!p.Ended || p.Id == id) return p.Id == id;
    }
    return true;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return Held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return S().Down.count(static_cast<int32_t>(key)) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return S().Up.count(static_cast<int32_t>(key)) > 0;
}
bool Input::AnyKeyDown() {
    return !S().Down.empty() || S().MouseDown;
}

float Input::GetAxis(const std::string& name) {
    if (name == "Horizontal") return S().Horizontal;
    if (name == "Vertical") return S().Vertical;
    return 0.0f;
}

float Input::GetAxisRaw(const std::string& name) {
    return RawAxis(name);
}

bool Input::GetMouseButton(int button) {
    return button == 0 && S().MouseHeld;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().MouseDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().MouseUp;
}
glm::vec3 Input::MousePosition() {
    return {S().Mouse.x, S().Mouse.y, 0.0f};
}

int Input::TouchCount() {
    // Pointers that ended this frame still count, so that their Ended phase can be read.
    const int count = static_cast<int>(S().Pointers.size());
    return S().MultiTouch ? count : std::min(count, 1);
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index));
    const PointerState& p = S().Pointers[index];
    Touch touch;
    touch.FingerId = p.Id;
    touch.Position = p.Position;
    touch.DeltaPosition = p.Position - p.FrameStart;
    // Began wins over Ended, so a press released within its first frame reads as Began;
    // PointerEvents holds both changes.
    touch.Phase = p.Began   ? TouchPhase::Began
                  : p.Ended ? TouchPhase::Ended
                  : p.Moved ? TouchPhase::Moved
                            : TouchPhase::Stationary;
    return touch;
}

bool Input::MultiTouchEnabled() {
    return S().MultiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().MultiTouch = enabled;
}
const std::vector<PointerEvent>& Input::PointerEvents() {
    return S().Events;
}

void Input::InjectKey(KeyCode key, bool down) {
    const auto code = static_cast<int32_t>(key);
    if (down) {
        // Only a real change of Held makes an edge: a repeated press or an up without a down
        // records nothing.
        if (S().Held.insert(code).second) S().Down.insert(code);
    } else if (S().Held.erase(code) > 0) {
        S().Up.insert(code);
    }
}

void Input::InjectPointerDown(int id, glm::vec2 position) {
    if (Find(id)) return;
    // With multi-touch off a second finger is ignored altogether.
    if (!S().MultiTouch && std::any_of(S().Pointers.begin(), S().Pointers.end(),
                                       [](const PointerState& p) { return !p.Ended; })) {
        return;
    }
    PointerState pointer;
    pointer.Id = id;
    pointer.Position = pointer.FrameStart = position;
    pointer.Began = true;
    S().Pointers.push_back(pointer);
    S().Events.push_back({PointerEvent::Kind::Down, id, position});
    if (IsPrimary(id)) {
        S().Mouse = position;
        if (!S().MouseHeld) S().MouseDown = true;
        S().MouseHeld = true;
    }
}

void Input::InjectPointerMove(int id, glm::vec2 position) {
    PointerState* pointer = Find(id);
    // A finger that was turned away while multi-touch was off has no entry, so its moves and its
    // lift are dropped too.
    if (!pointer) return;
    pointer->Position = position;
    pointer->Moved = true;
    S().Events.push_back({PointerEvent::Kind::Move, id, position});
    if (IsPrimary(id)) S().Mouse = position;
}

void Input::InjectPointerUp(int id, glm::vec2 position) {
    PointerState* pointer = Find(id);
    if (!pointer) return;
    const bool primary = IsPrimary(id);
    pointer->Position = position;
    pointer->Ended = true;
    S().Events.push_back({PointerEvent::Kind::Up, id, position});
    if (primary) {
        S().Mouse = position;
        // A second finger can become primary after the first lifted, when MouseHeld is already
        // false; its own lift then gives no further MouseUp.
        if (S().MouseHeld) S().MouseUp = true;
        S().MouseHeld = false;
    }
}

void Input::InjectMouseHover(glm::vec2 position) {
    if (!S().MouseHeld) S().Mouse = position;
}

void Input::BeginFrame(float deltaTime) {
    (void)deltaTime;
    InputState& s = S();
    s.Down.clear();
    s.Up.clear();
    s.Events.clear();
    s.MouseDown = s.MouseUp = false;
    s.Pointers.erase(
        std::remove_if(s.Pointers.begin(), s.Pointers.end(), [](const PointerState& p) { return p.Ended; }),
        s.Pointers.end());
    for (auto& p : s.Pointers) {
        // Pointers still down start the frame as Stationary with a zero delta until a move
        // arrives.
        p.Began = p.Moved = false;
        p.FrameStart = p.Position;
    }
}

void Input::UpdateAxes(float deltaTime) {
    Smooth(S().Horizontal, RawAxis("Horizontal"), deltaTime);
    Smooth(S().Vertical, RawAxis("Vertical"), deltaTime);
}

void Input::Reset() {
    // This also switches multi-touch back on.
    S() = InputState{};
}

}  // namespace eng
