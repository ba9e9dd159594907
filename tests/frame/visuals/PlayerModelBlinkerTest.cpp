/*
 * Counts frames of 0.25 s and records when the closed-eyes model is switched on or off. Open for
 * 3.0 s is 12 frames and closed for 0.5 s is 2, so changes come at 12 and 14, then 14 frames later
 * at 26 and 28.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "frame/visuals/PlayerModelBlinker.h"

TEST(PlayerModelBlinker, BlinksOnFramesTwelveFourteenAndTwentySix) {
    eng::LaunchOptions options = eng::Application::HeadlessOptions();
    options.FixedDt = 0.25;
    eng::Application app(options);
    app.Boot();
    eng::GameObject* eyes = eng::GameObject::Create("ClosedEyes");
    auto* blinker = eng::GameObject::Create("Hero")->AddComponent<PlayerModelBlinker>();
    blinker->_blinkedEyesModel = &eyes->GetTransform();
    blinker->_eyesOpenDuration = 3.0f;
    blinker->_eyesClosedDuration = 0.5f;

    std::vector<int> changes;
    bool shown = eyes->ActiveSelf();
    for (int frame = 1; frame <= 30; ++frame) {
        app.RunFrame();
        // The model starts active and is hidden in the first frame. Resetting shown keeps that
        // from being recorded as a change.
        if (frame == 1) {
            EXPECT_FALSE(eyes->ActiveSelf());
            shown = false;
        }
        if (eyes->ActiveSelf() != shown) {
            shown = eyes->ActiveSelf();
            changes.push_back(frame);
        }
    }
    EXPECT_EQ(changes, (std::vector<int>{12, 14, 26, 28}));
}
