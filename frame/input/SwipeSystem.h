#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Action.h"
#include "frame/input/InputSystem.h"
#include "frame/input/SwipeData.h"

// Classifies each touch-to-release movement into four and eight directions.
class SwipeSystem : public eng::Component {
public:
    // The direction vectors the classification tests against; the diagonals are not normalised.
    class GetCardinalDirections {
    public:
        static const glm::vec2 Up;
        static const glm::vec2 Down;
        static const glm::vec2 Right;
        static const glm::vec2 Left;
        static const glm::vec2 UpRight;
        static const glm::vec2 UpLeft;
        static const glm::vec2 DownRight;
        static const glm::vec2 DownLeft;
    };

    // Raised at every release with the four-direction classification.
    eng::Action<SwipeData> OnFourSwipe;
    // Raised at every release with the eight-direction classification.
    eng::Action<SwipeData> OnEightSwipe;

    SwipeSystem();

    // Injected by the container.
    void Construct(InputSystem* inputSystem);

    void OnEnable() override;
    void OnDisable() override;

    void OnTouch();
    void OnRelease();
    void DetectSwipe();
    static SwipeDirection FindSwipeFourDirection(glm::vec2 currentSwipe);
    static SwipeDirection FindSwipeEightDirection(glm::vec2 currentSwipe);
    SwipeData GetSwipeData(SwipeDirection direction) const;
    void SendFourSwipe(SwipeDirection direction);
    void SendEightSwipe(SwipeDirection direction);

private:
    void Subscribe();
    void Unsubscribe();

    eng::Ref<InputSystem> _inputSystem;
    glm::vec3 _startTouchPosition{0.0f};
    glm::vec3 _endTouchPosition{0.0f};
    bool _subscribed = false;
};
