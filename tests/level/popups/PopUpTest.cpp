/*
 * Checks how PopUp opens and hides, both the final scale and shade and the time taken. SetUp
 * assembles a small pop-up by hand and counts its opened and closed events. Open and Hide start an
 * animation and run frames until the matching counter moves, so the number they return is the
 * animation's length at 60 frames a second. The tests set the pop-up's order flags, shade and
 * batches first, then compare that length and the state left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUp.h"
#include "support/UiTestApp.h"

namespace {

class PopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = eng::UiFactory::CreateCanvas("PopUps", 0);
        eng::RectTransform* root = eng::UiFactory::CreateStretched("PopUp", &canvas->GetTransform());
        // Switched off before PopUp is added, so the component begins on an inactive object and
        // the opening has to activate it.
        root->GetGameObject().SetActive(false);
        popUp = root->GetGameObject().AddComponent<PopUp>();
        content = eng::UiFactory::CreateRect("Content", root);
        popUp->_contentContainer = content;
        // Starts with alpha 0, so any shade seen later was faded in by the pop-up.
        shade = eng::UiFactory::CreateImage("Shade", root, "", {0, 0, 0, 0});
        popUp->_backgroundShadeImage = shade;
        // The two counters are the fixture's only sign that an animation has ended; Open and Hide
        // wait on them.
        popUp->OnPopUpOpened.AddListener(eng::Delegate<>([this] { ++opened; }));
        popUp->OnPopUpClosed.AddListener(eng::Delegate<>([this] { ++closed; }));
        ui.App.RunFrame();
    }

    float Scale(eng::Transform& t) const { return t.GetLocalScale().x; }
    float ShadeAlpha() const { return shade->GetColor().a; }
    // Opens and runs until the opening has ended; the frames it took.
    int Open() {
        // The old count is kept because a pop-up may open several times in a test: the third
        // opening waits for opened to go from 2 to 3.
        const int before = opened;
        // The task is started and not awaited; the frames run on the next line carry it forward.
        popUp->AnimatePopUpShow().Forget();
        return ui.RunUntil([&] { return opened > before; });
    }
    // Counterpart of Open. It waits for the closed event and leaves the pop-up's object active.
    int Hide() {
        const int before = closed;
        popUp->AnimatePopUpHide();
        return ui.RunUntil([&] { return closed > before; });
    }

    uitest::UiTestApp ui;
    eng::Canvas* canvas = nullptr;
    PopUp* popUp = nullptr;
    eng::RectTransform* content = nullptr;
    eng::Image* shade = nullptr;
    int opened = 0;
    int closed = 0;
};

}  // namespace

TEST_F(PopUpTest, EachBatchPopsInOnceAfterEveryOpeningAtItsOwnDelay) {
    eng::RectTransform* early = eng::UiFactory::CreateRect("Early", content);
    eng::RectTransform* late = eng::UiFactory::CreateRect("Late", content);
    // The two times of a batch add up to its end, counted from the end of the opening: 0.1 + 0.1 =
    // 0.2 s for early and 0.1 + 0.3 = 0.4 s for late. The moments 0.05, 0.25 and 0.5 below fall
    // before, between and after these ends.
    popUp->_showBatches = {{{early}, 0.1f, 0.1f}, {{late}, 0.1f, 0.3f}};
    // Repeated because the batches must shrink back and grow again at each opening, without a
    // further listener being added.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_GT(Open(), 0);
        EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(Scale(*content), 1.0f);
        // Moments after the end of the opening: {seconds, early batch grown, late batch grown}.
        struct Moment {
            double At;
            bool EarlyDone;
            bool LateDone;
        };
        double now = 0.0;
        for (const Moment m :
             {Moment{0.05, false, false}, Moment{0.25, true, false}, Moment{0.5, true, true}}) {
            // Runs just the step from the previous moment: 0.05, then 0.2, then 0.25 seconds.
            ui.RunSeconds(m.At - now);
            now = m.At;
            // Exact comparison on purpose: a finished batch must rest at 1 and not merely near it.
            EXPECT_EQ(Scale(*early) == 1.0f, m.EarlyDone) << m.At;
            EXPECT_EQ(Scale(*late) == 1.0f, m.LateDone) << m.At;
            if (!m.EarlyDone) {
                EXPECT_FLOAT_EQ(Scale(*early), 0.0f) << m.At;
            }
            if (!m.LateDone) {
                EXPECT_LT(Scale(*late), 1.0f) << m.At;
            }
        }
        // One staged-show listener besides the test's own, however often it opened.
        EXPECT_EQ(popUp->OnPopUpOpened.ListenerCount(), 2u);
        ASSERT_GT(Hide(), 0);
        EXPECT_FLOAT_EQ(Scale(*content), 0.0f);
    }
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(closed, 3);
}

TEST_F(PopUpTest, HidingOrdersAndTheirLengths) {
    struct Case {
        bool ContentFirst;
        bool WithShade;
        double ClosedAfter;  // seconds
    };
    // A content-first hide with a shade takes two steps of 0.2 s in turn, 0.4 s in all. In the
    // other cases the steps run together or there is no shade, so 0.2 s is enough.
    for (const Case c :
         {Case{true, true, 0.4}, Case{false, true, 0.2}, Case{true, false, 0.2}, Case{false, false, 0.2}}) {
        SCOPED_TRACE(testing::Message() << c.ContentFirst << c.WithShade);
        popUp->_firstHideContent_then_background = c.ContentFirst;
        // The pop-up must also work with a null shade.
        popUp->_backgroundShadeImage = c.WithShade ? shade : nullptr;
        ASSERT_GT(Open(), 0);
        ui.RunSeconds(0.1);
        if (c.WithShade) {
            EXPECT_NEAR(ShadeAlpha(), PopUp::SHADE_VALUE, 1e-4);
        }
        const int frames = Hide();
        // The slack of 2.5 frames is about 0.04 s, far less than the 0.2 s between the two
        // expected lengths, so a wrong order still fails.
        EXPECT_NEAR(frames / 60.0, c.ClosedAfter, 2.5 / 60.0);
        EXPECT_FLOAT_EQ(Scale(*content), 0.0f);
        if (c.WithShade) {
            EXPECT_NEAR(ShadeAlpha(), 0.0f, 1e-4);
        }
        EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());  // routes deactivate it
    }
}

TEST_F(PopUpTest, ContentFirstHideLeavesTheShadeUntilTheContentIsGone) {
    popUp->_firstHideContent_then_background = true;
    ASSERT_GT(Open(), 0);
    ui.RunSeconds(0.1);
    popUp->AnimatePopUpHide();
    // At 0.15 s the content is still inside its 0.2 s shrink, so the shade must not have begun to
    // fade.
    ui.RunSeconds(0.15);
    EXPECT_NEAR(ShadeAlpha(), PopUp::SHADE_VALUE, 1e-4);
    // Now at 0.25 s: the content is gone and the shade is about a quarter of the way through its
    // own 0.2 s, so the closed event is still to come.
    ui.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Scale(*content), 0.0f);
    EXPECT_LT(ShadeAlpha(), PopUp::SHADE_VALUE);
    EXPECT_GT(ShadeAlpha(), 0.0f);
    EXPECT_EQ(closed, 0);
}

TEST_F(PopUpTest, OpeningOrdersWithAndWithoutAShade) {
    struct Case {
        bool ShadeFirst;
        bool WithShade;
        bool ToMax;
        double OpenedAfter;
    };
    // Shade first and then content takes 0.2 + 0.2 s; opening together or without a shade takes
    // 0.2 s.
    for (const Case c :
         {Case{true, true, false, 0.4}, Case{false, true, true, 0.2}, Case{true, false, false, 0.2}}) {
        SCOPED_TRACE(testing::Message() << c.ShadeFirst << c.WithShade << c.ToMax);
        popUp->_firstBackgound_then_content = c.ShadeFirst;
        popUp->_fadeInToMax = c.ToMax;
        popUp->_backgroundShadeImage = c.WithShade ? shade : nullptr;
        const int frames = Open();
        ASSERT_GT(frames, 0);
        // One frame before activation, then the tweens.
        EXPECT_NEAR(frames / 60.0, c.OpenedAfter, 3.5 / 60.0);
        if (c.WithShade) {
            // With _fadeInToMax the shade ends fully opaque; otherwise it stops at SHADE_VALUE.
            EXPECT_NEAR(ShadeAlpha(), c.ToMax ? 1.0f : PopUp::SHADE_VALUE, 1e-4);
        }
        // Hides again so that the next case also opens from the hidden state.
        ASSERT_GT(Hide(), 0);
    }
}

TEST_F(PopUpTest, ForceHideAndReset) {
    ASSERT_GT(Open(), 0);
    // No frame runs between the calls and the checks in this test: both methods must take effect
    // at once, without a tween.
    popUp->ForceHidePopUpContent();
    EXPECT_FLOAT_EQ(Scale(*content), 0.0f);
    EXPECT_FLOAT_EQ(ShadeAlpha(), 0.0f);
    popUp->EnsurePopUpReset();
    EXPECT_FLOAT_EQ(Scale(*content), 1.0f);
}
