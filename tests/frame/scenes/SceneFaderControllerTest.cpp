/*
 * Checks the state kept by the scene cover controller: covered, opening, open or closing, and
 * which calls are ignored in each. The fixture swaps the real animation for one that stores its
 * callbacks, so a test can halt halfway through a run, look at Shown() and the raycast blocking,
 * and finish runs in whatever order it likes. Setup ends in the covered state, and tests that need
 * an open cover go through Open() first. Two tests outside the fixture build their own objects,
 * one for a controller without parts and one for real taps on a button under the cover.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/scenes/SceneFaderController.h"
#include "support/UiTestApp.h"

namespace {

// An animation that completes only when the test says so.
class HeldAnimation : public Nordvik::SceneFader::BaseSceneFaderAnimation {
public:
    // One entry is added per started run and none is removed, so the size counts the starts and an
    // index names the same run for the whole test.
    std::vector<std::function<void()>> Shows, Hides;
    int ShowNow = 0, HideNow = 0;
    void Show(std::function<void()> callback) override { Shows.push_back(std::move(callback)); }
    void Hide(std::function<void()> callback) override { Hides.push_back(std::move(callback)); }
    void ShowImmediately() override { ++ShowNow; }
    void HideImmediately() override { ++HideNow; }
    // The callback is copied out of the list before it runs, because it may call the controller
    // again and so push to the same vector, which can move its elements. An index past the end
    // throws from at(), and an empty callback is skipped.
    static void Finish(std::vector<std::function<void()>>& list, size_t index) {
        auto callback = list.at(index);
        if (callback) callback();
    }
};

class SceneFader : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* object = eng::GameObject::CreateWith<eng::RectTransform>("SceneFader");
        // The object stays inactive until the fader is assigned, so the controller wakes with its
        // parts in place. On an active object it checks for them as soon as it is added, as
        // MissingPartsLogAndCountAsCovered shows.
        object->SetActive(false);
        group = object->AddComponent<eng::CanvasGroup>();
        animation = object->AddComponent<HeldAnimation>();
        controller = object->AddComponent<SceneFaderController>();
        controller->androidFader = animation;
        object->SetActive(true);
        ui.App.RunFrame();  // first frame: covered at once
    }

    // Goes from covered to open by starting an opening and finishing the newest one. It needs a
    // covered start: an ignored Hide adds no entry, so with an empty list the index would wrap
    // round and at() would throw.
    void Open() {
        controller->Hide(nullptr);
        HeldAnimation::Finish(animation->Hides, animation->Hides.size() - 1);
    }

    uitest::UiTestApp ui;
    eng::CanvasGroup* group = nullptr;
    HeldAnimation* animation = nullptr;
    SceneFaderController* controller = nullptr;
};

}  // namespace

TEST_F(SceneFader, CoversAtOnceInItsFirstFrame) {
    EXPECT_TRUE(controller->Shown());
    EXPECT_TRUE(group->BlocksRaycasts);
    EXPECT_EQ(animation->ShowNow, 1);
}

TEST_F(SceneFader, ShowWhileCoveredDoesNothing) {
    bool called = false;
    controller->Show([&] { called = true; });
    EXPECT_TRUE(animation->Shows.empty());
    // The callback is dropped, not run at once, so a caller that waits for it must check Shown()
    // first.
    EXPECT_FALSE(called);
}

TEST_F(SceneFader, ShownIsFalseFromTheStartOfAnOpening) {
    controller->Hide(nullptr);
    EXPECT_FALSE(controller->Shown());
    EXPECT_TRUE(group->BlocksRaycasts);  // input stays blocked while it opens
    HeldAnimation::Finish(animation->Hides, 0);
    EXPECT_FALSE(controller->Shown());
    EXPECT_FALSE(group->BlocksRaycasts);
}

TEST_F(SceneFader, ShowCompletionCallsBackBeforeCovering) {
    Open();
    std::vector<std::string> order;
    // The lambda reads Shown() while the callback runs, which records on which side of the state
    // change the call falls.
    controller->Show([&] { order.push_back(controller->Shown() ? "covered" : "not yet"); });
    EXPECT_TRUE(group->BlocksRaycasts);
    EXPECT_FALSE(controller->Shown());
    HeldAnimation::Finish(animation->Shows, 0);
    EXPECT_EQ(order, std::vector<std::string>{"not yet"});
    EXPECT_TRUE(controller->Shown());
}

TEST_F(SceneFader, HideWhileOpenOrClosingDoesNothing) {
    Open();
    controller->Hide(nullptr);
    // The single entry is the one from Open(); the second Hide never reached the animation.
    EXPECT_EQ(animation->Hides.size(), 1u);
    controller->Show(nullptr);
    controller->Hide(nullptr);
    EXPECT_EQ(animation->Hides.size(), 1u);
}

TEST_F(SceneFader, HideFromInsideTheShowCallbackIsIgnored) {
    Open();
    // Shown() is still false while this callback runs, so the inner Hide meets a cover that is not
    // yet closed and is refused. The cover then ends closed, with Open() still the only opening.
    controller->Show([&] { controller->Hide(nullptr); });
    HeldAnimation::Finish(animation->Shows, 0);
    EXPECT_EQ(animation->Hides.size(), 1u);
    EXPECT_TRUE(controller->Shown());
}

TEST_F(SceneFader, ShowDuringAnOpeningClosesAgainAndTheOldOpeningIsStale) {
    controller->Hide(nullptr);
    controller->Show(nullptr);
    ASSERT_EQ(animation->Shows.size(), 1u);
    HeldAnimation::Finish(animation->Hides, 0);  // late completion of the interrupted opening
    // Had the old completion still counted, it would have switched the blocking off here while the
    // cover was closing.
    EXPECT_TRUE(group->BlocksRaycasts);
    HeldAnimation::Finish(animation->Shows, 0);
    EXPECT_TRUE(controller->Shown());
}

TEST_F(SceneFader, ASecondShowRestartsAndEveryRunCallsBack) {
    Open();
    int calls = 0;
    controller->Show([&] { ++calls; });
    controller->Show([&] { ++calls; });
    // The second Show starts a new run without cancelling the first, so both callbacks are held
    // and both must still be delivered.
    ASSERT_EQ(animation->Shows.size(), 2u);
    HeldAnimation::Finish(animation->Shows, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(controller->Shown());  // the first run to finish covers the screen
    HeldAnimation::Finish(animation->Shows, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(controller->Shown());
}

TEST_F(SceneFader, ImmediateFormsMoveBetweenCoveredAndOpen) {
    controller->ShowImmediately();
    EXPECT_TRUE(controller->Shown());
    // One call comes from the first frame in SetUp and one from this test, so ShowImmediately acts
    // even when already covered.
    EXPECT_EQ(animation->ShowNow, 2);
    controller->HideImmediately();
    EXPECT_FALSE(controller->Shown());
    EXPECT_FALSE(group->BlocksRaycasts);
    controller->HideImmediately();  // only a covered cover opens at once
    EXPECT_EQ(animation->HideNow, 1);
}

TEST(SceneFaderParts, MissingPartsLogAndCountAsCovered) {
    uitest::UiTestApp ui;
    eng::LogCapture log;
    eng::GameObject* object = eng::GameObject::CreateWith<eng::RectTransform>("SceneFader");
    auto* controller = object->AddComponent<SceneFaderController>();
    // The error is logged during AddComponent, before a frame has run, because the object is
    // already active.
    EXPECT_TRUE(log.Contains(
        eng::LogType::Error,
        "SceneFaderController: no cover animation or canvas group; scene changes run uncovered"));
    ui.App.RunFrame();
    EXPECT_TRUE(controller->Shown());
    bool opened = false, closed = false;
    // With no animation to wait for, the callback runs inside the call and the state still
    // changes, so code waiting on the cover goes on without a frame.
    controller->Hide([&] { opened = true; });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(controller->Shown());
    controller->Show([&] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(controller->Shown());
}

TEST(SceneFaderInput, BlocksTouchesBelowWhileClosingClosedAndOpening) {
    uitest::UiTestApp ui;
    eng::Canvas* screen = eng::UiFactory::CreateCanvas("Menu", 0);
    eng::Image* image =
        eng::UiFactory::CreateImage("Play", &screen->GetTransform(), "", glm::vec4(1.0f), {400, 400});
    auto* button = image->GetGameObject().AddComponent<eng::Button>();
    int clicks = 0;
    button->OnClick.AddListener(eng::Delegate<>([&] { ++clicks; }));

    eng::Canvas* coverCanvas = eng::UiFactory::CreateCanvas("Cover", 1000);
    eng::GameObject& cover = coverCanvas->GetGameObject();
    cover.SetActive(false);
    cover.AddComponent<eng::CanvasGroup>();
    // The image is fully transparent, so what the test checks is the blocking of input and not
    // what can be seen.
    cover.AddComponent<eng::Image>()->SetColor(glm::vec4(0.0f));
    auto* animation = cover.AddComponent<HeldAnimation>();
    auto* controller = cover.AddComponent<SceneFaderController>();
    controller->androidFader = animation;
    cover.SetActive(true);
    ui.App.RunFrame();

    // This point lies on the Play button, as the one counted click in the open state proves. The
    // zero counts before it therefore come from the cover and not from a missed tap.
    const glm::vec2 centre(540.0f, 960.0f);
    ui.Tap(centre);
    EXPECT_EQ(clicks, 0) << "covered";
    controller->Hide(nullptr);
    ui.Tap(centre);
    EXPECT_EQ(clicks, 0) << "opening";
    HeldAnimation::Finish(animation->Hides, 0);
    ui.Tap(centre);
    EXPECT_EQ(clicks, 1) << "open";
    controller->Show(nullptr);
    ui.Tap(centre);
    EXPECT_EQ(clicks, 1) << "closing";
}
