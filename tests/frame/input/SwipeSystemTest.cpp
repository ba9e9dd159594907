/*
 * Tests how SwipeSystem turns a touch and a release into a direction. The sector table is checked
 * first through the static functions alone. The fixture then sends real pointer events through the
 * UI to InputSystem, whose touch and release reach SwipeSystem, and it records what the four-way
 * and eight-way events deliver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "frame/input/SwipeSystem.h"
#include "support/UiTestApp.h"

namespace {

// Angles run counterclockwise from the right, so 90 points up and negative angles point down.
glm::vec2 AtDegrees(float degrees, float length = 100.0f) {
    const float r = glm::radians(degrees);
    return {std::cos(r) * length, std::sin(r) * length};
}

class Swipes : public ::testing::Test {
protected:
    // Construct hands over the input before the first frame, and that frame lets the components
    // start. The tests begin swiping only after it.
    void SetUp() override {
        eng::GameObject* camera = eng::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>();
        input = InputSystem::Create(nullptr);
        swipe = eng::GameObject::Create("SwipeSystem")->AddComponent<SwipeSystem>();
        swipe->Construct(input);
        swipe->OnFourSwipe += eng::Delegate<SwipeData>([this](SwipeData d) { four.push_back(d); });
        swipe->OnEightSwipe += eng::Delegate<SwipeData>([this](SwipeData d) { eight.push_back(d); });
        ui.App.RunFrame();
    }

    // A finger down at `from` and up at `to`, a frame apart, through the UI events.
    void Swipe(glm::vec2 from, glm::vec2 to) {
        eng::Input::InjectPointerDown(0, from);
        eng::EventSystem::Instance().Process();
        eng::Input::BeginFrame(0.0f);
        eng::Input::InjectPointerMove(0, to);
        eng::Input::InjectPointerUp(0, to);
        eng::EventSystem::Instance().Process();
        eng::Input::BeginFrame(0.0f);
    }

    uitest::UiTestApp ui;
    InputSystem* input = nullptr;
    SwipeSystem* swipe = nullptr;
    std::vector<SwipeData> four, eight;
};

}  // namespace

TEST(SwipeClassification, DirectionsOfTheSectorTable) {
    struct Case {
        glm::vec2 Move;
        SwipeDirection Eight, Four;
    };
    // With eight directions an edge lies between 20 and 30 degrees and another between 60 and 70,
    // so 30 is already UpRight and -70 is plain Down. With four, an exact diagonal counts as
    // vertical: 45 and 135 degrees give Up and -45 gives Down, while 30 stays Right.
    const Case cases[] = {
        {{0, 100}, SwipeDirection::Up, SwipeDirection::Up},
        {{100, 100}, SwipeDirection::UpRight, SwipeDirection::Up},
        {AtDegrees(20), SwipeDirection::Right, SwipeDirection::Right},
        {AtDegrees(30), SwipeDirection::UpRight, SwipeDirection::Right},
        {{-100, -100}, SwipeDirection::DownLeft, SwipeDirection::Down},
        {AtDegrees(180), SwipeDirection::Left, SwipeDirection::Left},
        {AtDegrees(135), SwipeDirection::UpLeft, SwipeDirection::Up},
        {AtDegrees(-45), SwipeDirection::DownRight, SwipeDirection::Down},
        {AtDegrees(-60), SwipeDirection::DownRight, SwipeDirection::Down},
        {AtDegrees(-70), SwipeDirection::Down, SwipeDirection::Down},
        {{0, 0}, SwipeDirection::None, SwipeDirection::None},
    };
    for (const Case& c : cases) {
        const float length = std::hypot(c.Move.x, c.Move.y);
        // The functions take a unit vector. A move without length is passed as zero, since
        // dividing by it would give no usable number.
        const glm::vec2 unit = length > 1e-5f ? c.Move / length : glm::vec2(0.0f);
        EXPECT_EQ(SwipeSystem::FindSwipeEightDirection(unit), c.Eight) << c.Move.x << "," << c.Move.y;
        EXPECT_EQ(SwipeSystem::FindSwipeFourDirection(unit), c.Four) << c.Move.x << "," << c.Move.y;
    }
}

TEST_F(Swipes, AReleaseRaisesFourThenEightWithThePositions) {
    // Only y grows, by 100, so both classifications must agree on Up.
    Swipe({100, 200}, {100, 300});
    ASSERT_EQ(four.size(), 1u);
    ASSERT_EQ(eight.size(), 1u);
    EXPECT_EQ(four[0].Direction, SwipeDirection::Up);
    EXPECT_EQ(eight[0].Direction, SwipeDirection::Up);
    EXPECT_EQ(four[0].StartPosition, glm::vec2(100, 200));
    EXPECT_EQ(four[0].EndPosition, glm::vec2(100, 300));
}

TEST_F(Swipes, ATapGivesNoneOnBothEvents) {
    // A tap still raises both events; listeners have to expect None as a direction.
    Swipe({300, 300}, {300, 300});
    ASSERT_EQ(four.size(), 1u);
    EXPECT_EQ(four[0].Direction, SwipeDirection::None);
    EXPECT_EQ(eight[0].Direction, SwipeDirection::None);
}

TEST_F(Swipes, AReleaseWithoutATouchIsMeasuredFromTheLastTouch) {
    Swipe({100, 100}, {200, 100});
    // The start position is kept after a release, so this one is again measured from (100, 100)
    // and gives Right once more.
    swipe->OnRelease();  // a second release, no touch in between
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[1].StartPosition, glm::vec2(100, 100));
    EXPECT_EQ(four[1].Direction, SwipeDirection::Right);
}

TEST_F(Swipes, DisabledSystemHearsNothing) {
    swipe->SetEnabled(false);
    Swipe({100, 100}, {100, 300});
    EXPECT_TRUE(four.empty());
    swipe->SetEnabled(true);
    Swipe({100, 100}, {100, 300});
    // Exactly one event after switching back on: the system listens again, and it has not
    // subscribed twice.
    EXPECT_EQ(four.size(), 1u);
}
