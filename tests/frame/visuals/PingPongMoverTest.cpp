/*
 * Checks a mover that travels between two points, rests and turns back, in steps of 0.1 s. A
 * distance of 10 at speed 5 makes a leg of 2 s.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "frame/visuals/PingPongMover.h"

TEST(PingPongMover, MovesForTwoSecondsRestsThenHeadsBack) {
    eng::LaunchOptions options = eng::Application::HeadlessOptions();
    options.FixedDt = 0.1;
    eng::Application app(options);
    app.Boot();
    eng::GameObject* a = eng::GameObject::Create("A");
    eng::GameObject* b = eng::GameObject::Create("B");
    b->GetTransform().SetPosition({10, 0, 0});
    auto* mover = eng::GameObject::Create("Mover")->AddComponent<PingPongMover>();
    mover->startPoint = &a->GetTransform();
    mover->endPoint = &b->GetTransform();
    mover->speed = 5.0f;

    app.RunFrames(11);  // the leg starts in frame 1; 1.0 s of it has passed
    EXPECT_NEAR(mover->GetTransform().GetPosition().x, 5.0f, 0.01f);
    // At 2.0 s the leg is over and no longer moves the object, so it rests where the 1.9 s frame
    // put it, near 9.5 and short of the end point. That is why the checks use a range.
    app.RunFrames(10);  // 2 s have passed: the last frame below 2 s placed it
    const float rest = mover->GetTransform().GetPosition().x;
    EXPECT_LT(rest, 10.0f);
    EXPECT_GT(rest, 9.0f);
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(mover->GetTransform().GetPosition().x, rest);
    app.RunFrames(6);
    EXPECT_LT(mover->GetTransform().GetPosition().x, rest);
}
