/*
 * Runs the same checks on each kind of scene cover as CoverBuilder makes it, with real animations
 * and simulated frames at 60 a second. Coverage() turns the parts of whichever kind it gets into
 * one number, so the shared tests can compare covered and open without knowing the kind. The table
 * of cases supplies the expected durations, which are turned into frame counts. Separate tests
 * after it cover edge cases of single kinds: a zero batch size, an empty item list and a show
 * restarted halfway.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "frame/scenes/cover/CoverBuilder.h"
#include "frame/scenes/cover/FaderBlackScreenAnimation.h"
#include "frame/scenes/cover/FaderCircleAnimation.h"
#include "frame/scenes/cover/FaderCloudAnimation.h"
#include "frame/scenes/cover/FaderLogosScaleAnimation.h"
#include "frame/scenes/cover/FaderRandomSquareAnimation.h"
#include "frame/scenes/cover/FaderScrollingAnimation.h"
#include "frame/scenes/cover/FaderUpToDownAnimation.h"
#include "frame/scenes/cover/FaderWaveAnimation.h"
#include "frame/scenes/cover/FaderWaveSquareAnimation.h"
#include "support/UiTestApp.h"

using namespace Nordvik::SceneFader;

namespace {

// An empty list counts as 0, which avoids a division by zero and makes a cover without parts read
// as open.
float Average(const std::vector<float>& values) {
    return values.empty() ? 0.0f : std::accumulate(values.begin(), values.end(), 0.0f) / values.size();
}

// How covered the screen looks, 0 (open) to 1 (covered), read from each kind's own parts.
float Coverage(BaseSceneFaderAnimation& animation) {
    // The casts are tried in turn and the first match decides. A kind without a branch falls
    // through to -1, which fails both the covered and the open check, so a new kind needs its own
    // branch here.
    if (auto* a = dynamic_cast<FaderBlackScreenAnimation*>(&animation)) return a->content->GetAlpha();
    if (auto* a = dynamic_cast<FaderCircleAnimation*>(&animation)) {
        // A switched-off object shows nothing, whatever alpha and scale its items still hold.
        if (!a->GetGameObject().ActiveSelf()) return 0.0f;
        std::vector<float> v;
        // Each item counts by alpha times its scale relative to the full size: alpha 1 at half of
        // showScaleSize gives 0.5.
        for (auto& item : a->animationItems)
            v.push_back(item.image->GetColor().a * item.image->GetTransform().GetLocalScale().x /
                        item.showScaleSize);
        return Average(v);
    }
    if (auto* a = dynamic_cast<FaderCloudAnimation*>(&animation)) {
        // The background alpha is averaged with the clouds, each read as its x over its covered x.
        // A full background with two clouds halfway back to x 0 gives (1 + 0.5 + 0.5) / 3, about
        // 0.67.
        std::vector<float> v{a->bgImage->GetColor().a};
        for (auto& c : a->startLeftPartPos)
            v.push_back(c.cloud->GetRectTransform().GetAnchoredPosition().x / c.startPosX);
        for (auto& c : a->startRightPartPos)
            v.push_back(c.cloud->GetRectTransform().GetAnchoredPosition().x / c.startPosX);
        return Average(v);
    }
    if (auto* a = dynamic_cast<FaderLogosScaleAnimation*>(&animation)) {
        std::vector<float> v;
        for (auto& item : a->items) v.push_back(item->GetLocalScale().x);
        return Average(v);
    }
    // The cast is to the grid base type, so a single branch reads the cells of a grid whatever
    // order they are filled in.
    if (auto* a = dynamic_cast<FaderSquareGridBase*>(&animation)) {
        std::vector<float> v;
        for (auto& cell : a->parts) v.push_back(cell->GetColor().a);
        return Average(v);
    }
    if (auto* a = dynamic_cast<FaderScrollingAnimation*>(&animation)) return a->fadeImage->GetColor().a;
    if (auto* a = dynamic_cast<FaderUpToDownAnimation*>(&animation)) {
        // Covered: one panel active at its start y.
        const bool up = a->upImage->GetGameObject().ActiveSelf() &&
                        a->upImage->GetAnchoredPosition().y == a->upImageStartY;
        const bool down = a->downImage->GetGameObject().ActiveSelf() &&
                          a->downImage->GetAnchoredPosition().y == a->downImageStartY;
        // This kind has no values in between: a panel that is still moving fails the exact
        // comparison with its start y and counts as 0.
        return up || down ? 1.0f : 0.0f;
    }
    if (auto* a = dynamic_cast<FaderWaveAnimation*>(&animation)) {
        std::vector<float> v;
        for (auto& strip : a->parts) v.push_back(strip->GetFillAmount());
        return Average(v);
    }
    return -1.0f;
}

struct Case {
    CoverKind Kind;
    const char* Name;
    float ShowSeconds;  // when the show callback comes, by the builder's settings
    float HideSeconds;
};

// Durations of the built covers: fades, moves and waits as CoverBuilder sets them. The grids run
// frame by frame: 144 cells, 16 a frame after the first, so the callback comes in frame 10. The
// logos wait 0.01 s before each of their 28 items, which is a frame each at 60 frames a second.
const Case CASES[] = {
    {CoverKind::BlackScreen, "BlackScreen", 0.5f, 0.5f},
    {CoverKind::Circle, "Circle", 0.7f, 0.5f},
    {CoverKind::Cloud, "Cloud", 0.7f, 0.7f},
    {CoverKind::LogosScale, "LogosScale", 28 / 60.0f + 0.35f, 28 / 60.0f + 0.35f},
    {CoverKind::RandomSquare, "RandomSquare", 9 / 60.0f, 9 / 60.0f},
    {CoverKind::Scrolling, "Scrolling", 0.5f, 0.5f},
    {CoverKind::UpToDown, "UpToDown", 0.5f + 1 / 60.0f, 0.5f + 1 / 60.0f},
    {CoverKind::Wave, "Wave", 0.6f, 0.6f},
    {CoverKind::WaveSquare, "WaveSquare", 9 / 60.0f, 9 / 60.0f},
};

class CoverAnimation : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // A fixed seed makes the kinds that draw random numbers behave the same on each run.
        eng::Random::InitState(7);
        controller = CoverBuilder::Build(GetParam().Kind);
        animation = CoverBuilder::Animation(*controller);
        // The controller covers the screen in its first frame, so each test starts from a closed
        // cover.
        ui.App.RunFrame();
    }
    // Frames from the call until the callback, run at 1/60 s; -1 when it never comes.
    int FramesUntil(bool& called) {
        // The limit of 300 frames is 5 s, far above the longest expected run, the logos with 28 +
        // 21 = 49 frames.
        return ui.RunUntil([&] { return called; }, 300);
    }

    uitest::UiTestApp ui;
    SceneFaderController* controller = nullptr;
    BaseSceneFaderAnimation* animation = nullptr;
};

// Rounds up to whole frames, since a callback can only come on a frame. The small amount taken off
// first absorbs float error: 9 / 60 s should give 9, but a product a hair above 9 would otherwise
// be rounded up to 10.
int ExpectedFrames(float seconds) {
    return static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f));
}

}  // namespace

TEST_P(CoverAnimation, StartsCoveredAtOnce) {
    ASSERT_NE(animation, nullptr);
    ui.App.RunFrame();  // cells faded over zero seconds show from the next tween update
    EXPECT_TRUE(controller->Shown());
    EXPECT_FLOAT_EQ(Coverage(*animation), 1.0f);
}

TEST_P(CoverAnimation, HideImmediatelyLooksOpen) {
    ui.App.RunFrame();
    controller->HideImmediately();
    // The extra frame lets the tween update apply changes made over zero seconds before the parts
    // are read.
    ui.App.RunFrame();
    EXPECT_FALSE(controller->Shown());
    EXPECT_FLOAT_EQ(Coverage(*animation), 0.0f);
}

TEST_P(CoverAnimation, HideThenShowCallBackOnceWhenDone) {
    ui.App.RunFrame();
    int hides = 0, shows = 0;
    bool hidden = false, shown = false;
    // The flag ends the wait, while the counter goes on through the 0.2 s that follow, so a second
    // call of the same callback would be seen.
    controller->Hide([&] { ++hides, hidden = true; });
    const int hideFrames = FramesUntil(hidden);
    // One frame of slack allows for which frame a tween or wait starts counting in.
    EXPECT_NEAR(hideFrames, ExpectedFrames(GetParam().HideSeconds), 1) << "hide";
    ui.RunSeconds(0.2);  // fades started last end shortly after the callback
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(controller->Shown());
    EXPECT_NEAR(Coverage(*animation), 0.0f, 1e-4f);

    controller->Show([&] { ++shows, shown = true; });
    const int showFrames = FramesUntil(shown);
    EXPECT_NEAR(showFrames, ExpectedFrames(GetParam().ShowSeconds), 1) << "show";
    ui.RunSeconds(0.2);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(controller->Shown());
    EXPECT_NEAR(Coverage(*animation), 1.0f, 1e-4f);
}

TEST_P(CoverAnimation, ShowImmediatelyDuringAnOpeningCoversAgain) {
    ui.App.RunFrame();
    controller->Hide(nullptr);
    // That is 6 frames, fewer than the 9 of the shortest opening in the table, so each kind is
    // still opening when it is interrupted.
    ui.RunSeconds(0.1);
    controller->ShowImmediately();
    ui.RunSeconds(1.5);  // whatever the interrupted opening still does must not uncover
    EXPECT_TRUE(controller->Shown());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CoverAnimation, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.Name);
                         });

TEST(CoverGrid, ZeroPartsPerIterationPausesOnlyAfterTheFirstCell) {
    uitest::UiTestApp ui;
    SceneFaderController* controller = CoverBuilder::Build(CoverKind::RandomSquare);
    auto* grid = dynamic_cast<FaderRandomSquareAnimation*>(CoverBuilder::Animation(*controller));
    ui.App.RunFrame();
    controller->HideImmediately();
    ui.App.RunFrame();
    // Zero turns off the pause between batches. The pause after the first cell stays, so the
    // callback is not yet due when Show returns, and the other 143 cells all follow in the next
    // frame instead of over nine.
    grid->partsPerIteration = 0;
    bool done = false;
    controller->Show([&] { done = true; });
    EXPECT_FALSE(done);
    ui.App.RunFrame();
    EXPECT_TRUE(done);
}

TEST(CoverLogos, AnEmptyListCompletesAfterTheItemTimeAlone) {
    uitest::UiTestApp ui;
    SceneFaderController* controller = CoverBuilder::Build(CoverKind::LogosScale);
    auto* logos = dynamic_cast<FaderLogosScaleAnimation*>(CoverBuilder::Animation(*controller));
    ui.App.RunFrame();
    logos->items.clear();
    logos->itemHideTime = 0.5f;
    bool done = false;
    // Called on the animation directly, without the controller. With no items there are no waits
    // between them, which leaves only the item time: 0.5 s is 30 frames.
    logos->Hide([&] { done = true; });
    EXPECT_EQ(ui.RunUntil([&] { return done; }), 30);
}

TEST(CoverBlackScreen, RestartedShowCompletesBothRunsAndDotsTheText) {
    uitest::UiTestApp ui;
    SceneFaderController* controller = CoverBuilder::Build(CoverKind::BlackScreen);
    auto* black = dynamic_cast<FaderBlackScreenAnimation*>(CoverBuilder::Animation(*controller));
    ui.App.RunFrame();
    controller->HideImmediately();
    int calls = 0;
    // Both calls go straight to the animation, so the count shows that it keeps both callbacks
    // itself. The runs end about 0.5 s and 0.75 s after the first call, well within the 1.25 s
    // simulated.
    black->Show([&] { ++calls; });
    ui.RunSeconds(0.25);
    black->Show([&] { ++calls; });
    ui.RunSeconds(1.0);
    EXPECT_EQ(calls, 2);
    const std::string text = black->loadingText->GetText();
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // that leaves the number of dots open.
    EXPECT_EQ(text.rfind("Loading", 0), 0u) << text;
}

TEST(CoverRestartedShow, FadeKindsCompleteBothRunsAndTheFirstCoversTheScreen) {
    for (CoverKind kind : {CoverKind::BlackScreen, CoverKind::Scrolling}) {
        uitest::UiTestApp ui;
        SceneFaderController* controller = CoverBuilder::Build(kind);
        ui.App.RunFrame();
        bool opened = false;
        controller->Hide([&] { opened = true; });
        // The wait returns -1 when the callback never comes, so a positive result proves that the
        // cover opened before the restart is tried.
        ASSERT_GT(ui.RunUntil([&] { return opened; }), 0);
        ui.RunSeconds(0.2);

        std::vector<int> done;
        // Each run adds its own number, so the list shows the order of completion as well as the
        // count.
        controller->Show([&] { done.push_back(1); });
        ui.RunSeconds(0.25);
        controller->Show([&] { done.push_back(2); });
        // The first 0.5 s fade ends 0.25 s after the restart, the second 0.5 s after it.
        const int firstFrames = ui.RunUntil([&] { return !done.empty(); });
        EXPECT_NEAR(firstFrames, 15, 1) << static_cast<int>(kind);
        // The first completion already counts as covered, although the second fade still has about
        // 0.25 s to go.
        EXPECT_TRUE(controller->Shown()) << static_cast<int>(kind);
        // Leads past the end of the second fade: 0.25 + 0.4 s is more than its 0.5 s.
        ui.RunSeconds(0.4);
        EXPECT_EQ(done, (std::vector<int>{1, 2})) << static_cast<int>(kind);
        EXPECT_TRUE(controller->Shown()) << static_cast<int>(kind);
    }
}
