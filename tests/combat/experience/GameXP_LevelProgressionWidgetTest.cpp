/*
 * Drives the experience bar widget frame by frame and checks the slider, the level label and the
 * badge. The fixture wires the widget by hand to separate objects; a test calls Initialize first,
 * then SetProgressBarStatus to start an animation, and runs frames to let it play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/experience/GameXP_LevelProgressionWidget.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"

namespace {

// The bar on a canvas of its own, run at 0.05 s a frame.
class ExperienceBar : public ::testing::Test {
protected:
    ExperienceBar() {
        _app.Boot();
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Display", 0);
        _widget = eng::GameObject::Create("XpBar")->AddComponent<GameXP_LevelProgressionWidget>();
        _widget->_xpPregressBar = eng::GameObject::Create("Slider")->AddComponent<eng::Slider>();
        _widget->_levelLabel = eng::UiFactory::CreateLabel("Level", &canvas->GetTransform(), "", 20.0f);
        _widget->_levelWidget = &eng::GameObject::Create("Badge")->GetTransform();
    }

    // Static because the initializer of _app calls it while the fixture is still under
    // construction. The fixed step makes times countable: a fifth of a second is 4 frames.
    static eng::LaunchOptions Options() {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.FixedDt = 0.05;
        return options;
    }

    // The slider value after each of `frames` frames.
    std::vector<float> Run(int frames) {
        std::vector<float> values;
        for (int frame = 0; frame < frames; ++frame) {
            _app.RunFrame();
            values.push_back(_widget->_xpPregressBar->GetValue());
        }
        return values;
    }

    eng::Application _app{Options()};
    GameXP_LevelProgressionWidget* _widget = nullptr;
};

}  // namespace

TEST_F(ExperienceBar, StartShowsTheSavedPointsAtOnceAndTheLevelOneBased) {
    _widget->Initialize(2, 28, 11);
    EXPECT_FLOAT_EQ(_widget->_xpPregressBar->GetValue(), 11.0f);
    EXPECT_FLOAT_EQ(_widget->_xpPregressBar->MaxValue, 28.0f);
    EXPECT_EQ(_widget->_levelLabel->GetText(), "3");
}

TEST_F(ExperienceBar, AKillFillsTheBarOverAFifthOfASecond) {
    _widget->Initialize(0, 10, 2);
    _widget->SetProgressBarStatus(0, 10, 6, GameXPUpdateType::IncreaseXP);
    // 8 frames are 0.4 s, twice the fill time. The first frame must land between 2 and 6, which
    // shows that the bar moves gradually instead of jumping.
    const std::vector<float> values = Run(8);
    EXPECT_GT(values[0], 2.0f);
    EXPECT_LT(values[0], 6.0f);
    EXPECT_FLOAT_EQ(values.back(), 6.0f);
}

TEST_F(ExperienceBar, ALevelUpFillsTheBarThenRestartsItForTheNextLevel) {
    _widget->Initialize(0, 10, 8);
    std::vector<float> set;
    // Listening to the slider catches values that are replaced within the same frame, which the
    // per-frame samples from Run would miss. The listener is attached after Initialize, so the
    // starting 8 is not recorded by that call.
    _widget->_xpPregressBar->OnValueChanged.AddListener([&](float value) { set.push_back(value); });
    _widget->SetProgressBarStatus(1, 18, 3, GameXPUpdateType::LevelUp);
    EXPECT_EQ(_widget->_levelLabel->GetText(), "1");  // the label changes once the bar is full
    const std::vector<float> values = Run(20);
    // Up to the full old bar, back to 0, then up to the carried-over points.
    const auto full = std::find(set.begin(), set.end(), 10.0f);
    ASSERT_NE(full, set.end());
    // The check below reads the entry after the full bar, so there has to be one.
    ASSERT_NE(full + 1, set.end());
    EXPECT_FLOAT_EQ(*(full + 1), 0.0f);
    EXPECT_FLOAT_EQ(values.back(), 3.0f);
    EXPECT_FLOAT_EQ(_widget->_xpPregressBar->MaxValue, 18.0f);
    EXPECT_EQ(_widget->_levelLabel->GetText(), "2");
    EXPECT_FLOAT_EQ(_widget->_levelWidget->GetLocalScale().x, 1.0f);  // the badge pumped and came back
}

TEST_F(ExperienceBar, ABarDestroyedDuringALevelUpIsLeftAlone) {
    _widget->Initialize(0, 10, 8);
    _widget->SetProgressBarStatus(1, 18, 3, GameXPUpdateType::LevelUp);
    // The label sits under the canvas, not under the widget's object, so it can still be read
    // after the Destroy.
    eng::Label* label = _widget->_levelLabel;
    eng::Object::Destroy(&_widget->GetGameObject());
    _widget = nullptr;
    // As many frames as the level-up test above gives the whole animation, so a restart still
    // pending would have set the label to "2".
    for (int frame = 0; frame < 20; ++frame) _app.RunFrame();
    EXPECT_EQ(label->GetText(), "1");  // the restart of a gone bar never ran
}
