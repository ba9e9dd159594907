/*
 * Runs the end-of-level screens in a headless app and checks what they show at chosen moments.
 * Each test builds its component in code, wires labels, buttons and services through public
 * fields, lets a frame pass, starts the animation and steps time with Seconds before reading the
 * state back. Several checks sit in pairs just before and just after an expected change, so a
 * delay that drifts either way is noticed. googletest makes a new fixture, and with it a new app
 * and canvas, for every test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/uikit/AnimatedPanelsScreenUI.h"
#include "frame/uikit/GetX3RewardWinUI.h"
#include "frame/uikit/ReviveTimerUI.h"
#include "frame/uikit/UILevelScore.h"
#include "frame/uikit/UILevelScoreBonus.h"
#include "frame/widgets/CoinsAnimator.h"

namespace {

struct ScreenFixture : ::testing::Test {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::Canvas* canvas = nullptr;
    void SetUp() override {
        app.Boot();
        canvas = eng::UiFactory::CreateCanvas("Screens", 5);
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so a product that lands just under a whole number does not lose one: Seconds(1.45)
    // gives 87.5, cut to 87 frames.
    void Seconds(double s) { app.RunFrames(static_cast<long long>(s * 60 + 0.5)); }
    // The image is made first because the button is added to the same object and takes that image
    // as its target graphic.
    eng::Button* MakeButton(const char* name, eng::Transform* parent) {
        eng::Image* image = eng::UiFactory::CreateImage(name, parent, "", glm::vec4(1));
        auto* button = image->GetGameObject().AddComponent<eng::Button>();
        button->TargetGraphic = image;
        return button;
    }
};

// Adds nothing to its base, so what the panel test sees is the behaviour of AnimatedPanelsScreenUI
// itself.
class PanelsScreen : public AnimatedPanelsScreenUI {};

}  // namespace

// At 0.25 s (15 frames) the first panel is growing and the second is still at 0. At 0.45 s the
// second has begun and the third has not. By 1.05 s all three have reached full size.
TEST_F(ScreenFixture, PanelsGrowOneAfterAnotherInRealTime) {
    eng::RectTransform* root = eng::UiFactory::CreateRect("Screen", &canvas->GetTransform());
    root->GetGameObject().AddComponent<eng::CanvasGroup>();
    auto* screen = root->GetGameObject().AddComponent<PanelsScreen>();
    for (int i = 0; i < 3; ++i) {
        UIElementAppearData panel;
        panel.elementTransform = eng::UiFactory::CreateRect("Panel", root);
        screen->panels.push_back(panel);
    }
    app.RunFrame();
    screen->Show();
    auto scale = [&](int i) { return screen->panels[i].elementTransform->GetLocalScale().x; };
    EXPECT_FLOAT_EQ(scale(0), 0.0f);
    Seconds(0.25);
    EXPECT_GT(scale(0), 0.0f);
    EXPECT_FLOAT_EQ(scale(1), 0.0f);
    Seconds(0.2);
    EXPECT_GT(scale(1), 0.0f);
    EXPECT_FLOAT_EQ(scale(2), 0.0f);
    Seconds(0.6);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(scale(i), 1.0f, 1e-4f) << i;
}

// The wait is bracketed: the no-thanks button is hidden at 3.9 s (234 frames) and active at 4.1 s
// (246 frames). Its arrival must not bring the continue button along.
TEST_F(ScreenFixture, RewardWinShowsNoThanksAfterFourSecondsAndContinueOnlyAfterVideo) {
    eng::RectTransform* root = eng::UiFactory::CreateRect("Win", &canvas->GetTransform());
    root->GetGameObject().AddComponent<eng::CanvasGroup>();
    auto* win = root->GetGameObject().AddComponent<GetX3RewardWinUI>();
    win->continueButton = MakeButton("Continue", root);
    win->rewardButton = MakeButton("Reward", root);
    win->noThanksButton = MakeButton("NoThanks", root);
    app.RunFrame();
    win->Show();
    EXPECT_TRUE(win->rewardButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(win->noThanksButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(win->continueButton->GetGameObject().ActiveSelf());
    Seconds(3.9);
    EXPECT_FALSE(win->noThanksButton->GetGameObject().ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(win->noThanksButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(win->continueButton->GetGameObject().ActiveSelf());

    // The second Show runs on a screen whose no-thanks button is still active from the first pass.
    // The ad is reported at 1 s and the check comes at 6 s, so a 4 s wait left running would bring
    // the button back and fail the test.
    win->Show();
    Seconds(1.0);
    win->OnRewardedAdShown();  // before the 4 s: the no-thanks button never shows
    Seconds(5.0);
    EXPECT_FALSE(win->noThanksButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(win->continueButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(win->rewardButton->GetGameObject().ActiveSelf());
}

TEST_F(ScreenFixture, ScoreCountsUpShowsOneDecimalAndPaysWholeCoins) {
    auto resources = std::make_shared<GameResourcesController>();
    auto* animator = CoinsAnimator::Create(nullptr);
    eng::RectTransform* root = eng::UiFactory::CreateRect("Score", &canvas->GetTransform());
    auto* score = root->GetGameObject().AddComponent<UILevelScore>();
    score->scoreText = eng::UiFactory::CreateLabel("Text", root, "", 40);
    score->_coinsAnimator = animator;
    score->_resourcesController = resources;
    app.RunFrame();
    score->StartRoutine(score->AnimationCoroutine(1.0f));
    // The score arrives after the routine was started and the text still ends at 12.3, so the
    // routine has to pick the score up later than at its start.
    score->SetScore(12.34f);
    EXPECT_EQ(score->scoreText->GetText(), "0.0");
    // The count is under way at 1.5 s and finished by 2.1 s. The label then shows 12.34 cut to one
    // decimal.
    Seconds(1.5);
    EXPECT_GT(score->TextScore(), 0.0f);
    EXPECT_LT(score->TextScore(), 12.34f);
    Seconds(0.6);
    EXPECT_EQ(score->scoreText->GetText(), "12.3");
    // Coins are paid through the animator, so time is left for them to arrive. Only the whole part
    // counts: 12.34 pays 12.
    Seconds(5.0);
    EXPECT_EQ(resources->Coins(), 12);
}

// The total is score times bonus and follows a change of either: 50 * 2 = 100, then a new score of
// 60 with the kept bonus gives 120. Label and payout must both come from that latest total.
TEST_F(ScreenFixture, BonusScoreKeepsTotalAndPaysTheTotalItShows) {
    auto resources = std::make_shared<GameResourcesController>();
    auto* animator = CoinsAnimator::Create(nullptr);
    eng::RectTransform* root = eng::UiFactory::CreateRect("Bonus", &canvas->GetTransform());
    auto* score = root->GetGameObject().AddComponent<UILevelScoreBonus>();
    score->totalText = eng::UiFactory::CreateLabel("Total", root, "", 40);
    score->_coinsAnimator = animator;
    score->_resourcesController = resources;
    score->SetScore(50);
    score->SetBonus(2);
    EXPECT_FLOAT_EQ(score->total, 100.0f);
    score->SetScore(60);
    EXPECT_FLOAT_EQ(score->total, 120.0f);
    app.RunFrame();
    score->StartRoutine(score->AnimationCoroutine(0.0f));
    Seconds(8.0);
    EXPECT_EQ(score->totalText->GetText(), "120.0");
    EXPECT_EQ(resources->Coins(), 120);
}

// The text leaves 10 between 1.45 s (87 frames) and 1.55 s (93 frames). Nine more steps, one a
// second, would end near 10.5 s, so the check at 10.55 s finds 0 and an empty bar.
TEST_F(ScreenFixture, ReviveCountdownTicksFromTenToZero) {
    eng::RectTransform* root = eng::UiFactory::CreateRect("Revive", &canvas->GetTransform());
    auto* timer = root->GetGameObject().AddComponent<ReviveTimerUI>();
    timer->timerText = eng::UiFactory::CreateLabel("Count", root, "", 60);
    timer->timerBar = eng::UiFactory::CreateImage("Bar", root, "", glm::vec4(1));
    app.RunFrame();
    timer->StartTimer();
    EXPECT_EQ(timer->timerText->GetText(), "10");
    EXPECT_FLOAT_EQ(timer->timerBar->GetFillAmount(), 1.0f);
    Seconds(1.45);
    EXPECT_EQ(timer->timerText->GetText(), "10");
    Seconds(0.1);
    EXPECT_EQ(timer->timerText->GetText(), "9");
    Seconds(9.0);
    EXPECT_EQ(timer->timerText->GetText(), "0");
    EXPECT_NEAR(timer->timerBar->GetFillAmount(), 0.0f, 1e-4f);
    // Time past the end must not push the count below zero.
    Seconds(3.0);
    EXPECT_EQ(timer->timerText->GetText(), "0");
    timer->StartTimer();  // starts anew
    EXPECT_EQ(timer->timerText->GetText(), "10");
}
