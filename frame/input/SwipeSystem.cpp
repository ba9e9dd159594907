/*
 * Turns each touch and release reported by InputSystem into two classified swipes. The touch
 * stores a start point; the release stores the end point, normalises the movement between them and
 * raises the four-way event, then the eight-way one. Listening starts once an InputSystem has been
 * given and the component is enabled, in whichever order these happen, and stops on disable.
 */
#include "frame/input/SwipeSystem.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"

const glm::vec2 SwipeSystem::GetCardinalDirections::Up{0.0f, 1.0f};
const glm::vec2 SwipeSystem::GetCardinalDirections::Down{0.0f, -1.0f};
const glm::vec2 SwipeSystem::GetCardinalDirections::Right{1.0f, 0.0f};
const glm::vec2 SwipeSystem::GetCardinalDirections::Left{-1.0f, 0.0f};
const glm::vec2 SwipeSystem::GetCardinalDirections::UpRight{1.0f, 1.0f};
const glm::vec2 SwipeSystem::GetCardinalDirections::UpLeft{-1.0f, 1.0f};
const glm::vec2 SwipeSystem::GetCardinalDirections::DownRight{1.0f, -1.0f};
const glm::vec2 SwipeSystem::GetCardinalDirections::DownLeft{-1.0f, -1.0f};

namespace {

// Cosine of about 25 degrees: an axis claims swipes up to that angle from it.
constexpr float EIGHT_THRESHOLD = 0.906f;
// Just under the cosine of 45 degrees, so an exact diagonal scores 0.7071 and still matches; the
// first such entry in the test order wins, Up for up-right.
constexpr float FOUR_THRESHOLD = 0.707f;

}  // namespace

SwipeSystem::SwipeSystem() {
    // One shared do-nothing listener, so both events always have one.
    const eng::Delegate<SwipeData> nothing([](SwipeData) {});
    OnFourSwipe += nothing;
    OnEightSwipe += nothing;
}

void SwipeSystem::Construct(InputSystem* inputSystem) {
    // Detaches from the old input first, since Unsubscribe works on whatever _inputSystem holds.
    Unsubscribe();
    _inputSystem = inputSystem;
    if (IsActiveAndEnabled()) Subscribe();
}

void SwipeSystem::OnEnable() {
    Subscribe();
}

void SwipeSystem::OnDisable() {
    Unsubscribe();
}

void SwipeSystem::Subscribe() {
    InputSystem* input = _inputSystem.Get();
    // Construct and OnEnable can both arrive here; the flag keeps a swipe from being reported
    // twice.
    if (!input || _subscribed) return;
    input->OnTouch += eng::Delegate<>(this, &SwipeSystem::OnTouch);
    input->OnRelease += eng::Delegate<>(this, &SwipeSystem::OnRelease);
    _subscribed = true;
}

void SwipeSystem::Unsubscribe() {
    InputSystem* input = _inputSystem.Get();
    if (input && _subscribed) {
        input->OnTouch -= eng::Delegate<>(this, &SwipeSystem::OnTouch);
        input->OnRelease -= eng::Delegate<>(this, &SwipeSystem::OnRelease);
    }
    // Reset even when the input is gone, so a later Construct can attach to a new one.
    _subscribed = false;
}

void SwipeSystem::OnTouch() {
    _startTouchPosition = eng::Input::MousePosition();
}

void SwipeSystem::OnRelease() {
    _endTouchPosition = eng::Input::MousePosition();
    DetectSwipe();
}

void SwipeSystem::DetectSwipe() {
    glm::vec2 d(_endTouchPosition.x - _startTouchPosition.x, _endTouchPosition.y - _startTouchPosition.y);
    const float length = glm::length(d);
    // A tap has no length to divide by; it becomes zero and both events report None. A move of
    // (300, 400) has length 500 and becomes (0.6, 0.8).
    d = length > 1e-5f ? d / length : glm::vec2(0.0f);
    SendFourSwipe(FindSwipeFourDirection(d));
    SendEightSwipe(FindSwipeEightDirection(d));
}

SwipeDirection SwipeSystem::FindSwipeEightDirection(glm::vec2 currentSwipe) {
    using D = GetCardinalDirections;
    const std::pair<glm::vec2, SwipeDirection> tests[] = {
        {D::Up, SwipeDirection::Up},
        {D::Down, SwipeDirection::Down},
        {D::Left, SwipeDirection::Left},
        {D::Right, SwipeDirection::Right},
        {D::UpRight, SwipeDirection::UpRight},
        {D::UpLeft, SwipeDirection::UpLeft},
        {D::DownLeft, SwipeDirection::DownLeft},
        {D::DownRight, SwipeDirection::DownRight},
    };
    // Order matters: the diagonal vectors have length 1.41, so they match within about 50 degrees
    // and would take axis swipes if tested first. For (0.6, 0.8), Up gives 0.8 and Right 0.6, both
    // too low, then UpRight gives 1.4 and wins.
    for (const auto& [vector, direction] : tests) {
        if (glm::dot(currentSwipe, vector) > EIGHT_THRESHOLD) return direction;
    }
    return SwipeDirection::None;
}

SwipeDirection SwipeSystem::FindSwipeFourDirection(glm::vec2 currentSwipe) {
    using D = GetCardinalDirections;
    const std::pair<glm::vec2, SwipeDirection> tests[] = {
        {D::Up, SwipeDirection::Up},
        {D::Down, SwipeDirection::Down},
        {D::Left, SwipeDirection::Left},
        {D::Right, SwipeDirection::Right},
    };
    for (const auto& [vector, direction] : tests) {
        if (glm::dot(currentSwipe, vector) > FOUR_THRESHOLD) return direction;
    }
    return SwipeDirection::None;
}

SwipeData SwipeSystem::GetSwipeData(SwipeDirection direction) const {
    return SwipeData{{_startTouchPosition.x, _startTouchPosition.y},
                     {_endTouchPosition.x, _endTouchPosition.y},
                     direction};
}

void SwipeSystem::SendFourSwipe(SwipeDirection direction) {
    if (OnFourSwipe) OnFourSwipe.Invoke(GetSwipeData(direction));
}

void SwipeSystem::SendEightSwipe(SwipeDirection direction) {
    if (OnEightSwipe) OnEightSwipe.Invoke(GetSwipeData(direction));
}
