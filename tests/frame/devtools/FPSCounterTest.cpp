#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "frame/devtools/FPSCounter.h"

using Nordvik::DeveloperUtilities::FPSCounter;

TEST(FPSCounter, ReadsTheSmoothedFrameTimeSoOneHitchBarelyMovesIt) {
    eng::LaunchOptions options = eng::Application::HeadlessOptions();
    options.FixedDt = 1.0 / 60.0;
    eng::Application app(options);
    app.Boot();
    auto* counter = eng::GameObject::Create("fps")->AddComponent<FPSCounter>();
    counter->refresh = 0.0f;  // a new value every frame
    app.RunFrames(60);
    EXPECT_NEAR(counter->AverageFramerate(), 60.0f, 1.0f);  // 1 / (1/60) truncated, in floats

    // One half-second hitch: the raw frame time would read 2 FPS; the smoothed one
    // 1 / (1/60 + (0.5 - 1/60) * 0.2) = 8.8 -> 8.
    eng::Time::BeginFrame(0.5);
    counter->Update();
    EXPECT_EQ(counter->AverageFramerate(), 8.0f);
}
