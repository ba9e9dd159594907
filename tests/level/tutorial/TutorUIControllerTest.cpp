/*
 * Tests the tutorial overlay on a simulated screen: hint text, a shade that blocks presses, a
 * tapping pointer and a circular highlight. Each part is switched on, given time to fade or move,
 * and switched off, after which its objects must be inactive. The shade also changes HUD objects
 * it does not own, adding components to lift them and scaling them to pulse, so several tests
 * check that those changes are undone.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/tutorial/TutorUIController.h"
#include "support/UiTestApp.h"

namespace {

// A HUD button under the overlay, 200 units wide, centred at `centre` (pixels on the 1080 x 1920 test
// screen).
eng::Button* HudButton(eng::Canvas& hud, const char* name, glm::vec2 centre, int& clicks) {
    eng::Image* image =
        eng::UiFactory::CreateImage(name, &hud.GetTransform(), "", glm::vec4(1.0f), {200, 200});
    // Anchoring to the lower left corner makes the anchored position equal to the screen pixel, so
    // a test can tap the same coordinates it passed as the centre.
    image->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    image->GetRectTransform().SetAnchoredPosition(centre);
    auto* button = image->GetGameObject().AddComponent<eng::Button>();
    // The counter is captured by reference, so it must live as long as the button can be pressed.
    button->OnClick.AddListener(eng::Delegate<>([&clicks] { ++clicks; }));
    return button;
}

// Counts the canvases and canvas groups on an object. A HUD button has neither of its own, so the
// result is what lifting added.
int CountAdded(const eng::GameObject& object) {
    int count = 0;
    for (const auto& component : object.Components()) {
        // A component marked for destruction can still be listed until it is cleaned up. Skipping
        // it lets a test check the removal without running a frame first.
        if (component->IsDestroyRequested()) continue;
        if (dynamic_cast<const eng::Canvas*>(component.get()) ||
            dynamic_cast<const eng::CanvasGroup*>(component.get()))
            ++count;
    }
    return count;
}

class TutorUI : public ::testing::Test {
protected:
    uitest::UiTestApp ui;
    // The initialisers run in order of declaration, so the app is constructed before the canvas
    // and the overlay are created.
    eng::Canvas* hud = eng::UiFactory::CreateCanvas("HUD", 0);
    TutorUIController* tutor = TutorUIController::Build(50);
};

}  // namespace

TEST_F(TutorUI, StartsHiddenAndFadesTheTextInAndOut) {
    ui.RunSeconds(0.1);
    EXPECT_FALSE(tutor->tutorHint->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutor->shade->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutor->pointerPivot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutor->highlightShadow->GetGameObject().ActiveSelf());

    tutor->ShowText("Kill raiders");
    EXPECT_TRUE(tutor->tutorHint->GetGameObject().ActiveSelf());
    EXPECT_EQ(tutor->tutorHint->GetText(), "Kill raiders");
    // This samples the middle of the fade with wide bounds, so the test does not depend on the
    // easing curve. At 0.55 s the text must be fully opaque.
    ui.RunSeconds(0.25);
    const float half = tutor->tutorHint->GetColor().a;
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f);
    ui.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(tutor->tutorHint->GetColor().a, 1.0f);

    tutor->HideText();
    ui.RunSeconds(0.3);
    EXPECT_TRUE(tutor->tutorHint->GetGameObject().ActiveSelf());  // still fading out
    ui.RunSeconds(0.3);
    EXPECT_FALSE(tutor->tutorHint->GetGameObject().ActiveSelf());
}

TEST_F(TutorUI, TheShadeStopsPressesAndLiftsOnlyWhatItIsToldToLetThrough) {
    int clicks = 0;
    eng::Button* button = HudButton(*hud, "Upgrade", {300, 300}, clicks);
    // The tap without a shade shows that the button works, so the zeros below can be put down to
    // the shade.
    ui.Tap({300, 300});
    EXPECT_EQ(clicks, 1);

    struct Case {
        const char* Name;
        bool Lifted;
        bool Interactable;
        int Clicks;
    };
    // All rows use the same button, so each must leave it without added components before the next
    // begins.
    for (const Case& c : {Case{"shade alone", false, false, 0}, Case{"lifted, not pressable", true, false, 0},
                          Case{"lifted and pressable", true, true, 1}}) {
        clicks = 0;
        std::vector<eng::GameObject*> lifted;
        if (c.Lifted) lifted.push_back(&button->GetGameObject());
        tutor->TurnShadeOn(c.Interactable, false, lifted);
        // The wait lets the shade finish fading in, so the tap meets its settled state.
        ui.RunSeconds(0.6);
        ui.Tap({300, 300});
        EXPECT_EQ(clicks, c.Clicks) << c.Name;
        tutor->TurnShadeOff();
        ui.RunSeconds(0.6);
        EXPECT_FALSE(tutor->shade->GetGameObject().ActiveSelf()) << c.Name;
        EXPECT_EQ(CountAdded(button->GetGameObject()), 0) << c.Name;
    }
    clicks = 0;
    ui.Tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorUI, ASecondShadeDropsWhatTheFirstOneAdded) {
    int clicks = 0;
    eng::Button* first = HudButton(*hud, "First", {300, 300}, clicks);
    eng::Button* second = HudButton(*hud, "Second", {700, 300}, clicks);
    tutor->TurnShadeOn(true, false, {&first->GetGameObject()});
    EXPECT_EQ(CountAdded(first->GetGameObject()), 1);  // a pressable lift needs its canvas only
    // The second shade goes on without a TurnShadeOff or a frame in between, so this call itself
    // has to remove what was added to the first button.
    tutor->TurnShadeOn(false, false, {&second->GetGameObject()});
    EXPECT_EQ(CountAdded(first->GetGameObject()), 0);
    EXPECT_EQ(CountAdded(second->GetGameObject()), 2);  // the pass-through switch, then the canvas
    // The list holds the second button's two components and not three, so the first button's
    // canvas was dropped from it too.
    ASSERT_EQ(tutor->oldExceptions.size(), 2u);
    EXPECT_NE(dynamic_cast<eng::CanvasGroup*>(tutor->oldExceptions[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<eng::Canvas*>(tutor->oldExceptions[1].Get()), nullptr);
    ui.RunSeconds(0.6);
    // Both taps must fail for different reasons: the first button is back under the shade, and the
    // second is lifted but not pressable.
    ui.Tap({300, 300});
    ui.Tap({700, 300});
    EXPECT_EQ(clicks, 0);
}

TEST_F(TutorUI, ALiftedObjectPulsesThreeTimesAndGetsItsSizeBack) {
    int clicks = 0;
    eng::Button* bar = HudButton(*hud, "ExperienceBar", {540, 1700}, clicks);
    eng::Transform& transform = bar->GetTransform();
    tutor->TurnShadeOn(false, true, {&bar->GetGameObject()});
    ui.RunSeconds(1.0);
    EXPECT_NEAR(transform.GetLocalScale().x, 1.1f, 1e-3f);
    ui.RunSeconds(1.0);
    EXPECT_NEAR(transform.GetLocalScale().x, 1.0f, 1e-3f);
    ui.RunSeconds(0.5);
    tutor->TurnShadeOff();
    // No frame runs after TurnShadeOff, so the size must be restored at once and exactly, not
    // eased back.
    EXPECT_EQ(transform.GetLocalScale(), glm::vec3(1.0f));
}

// The HUD's experience row spans the screen but for 24-unit margins: a pulse to 1.1 about its middle would
// push its badge past the left edge, so it grows only until its ends touch the edges. A pivot at an edge
// grows it away from that edge; an object already past an edge is not shrunk.
TEST_F(TutorUI, ALiftedObjectPulsesNoFurtherThanTheScreensEdges) {
    struct Case {
        const char* What;
        glm::vec2 Centre;
        glm::vec2 Size;
        glm::vec2 Pivot;
        float Growth;
    };
    // The experience row spans 24 to 1056, so its half width of 516 may grow to 540, a factor of
    // about 1.047. With the pivot on the left edge the full width grows from 1032 to 1080, which
    // is the same factor. The row touching the left edge with a central pivot has no room at all.
    const Case cases[] = {
        {"a small button", {540, 1700}, {200, 200}, {0.5f, 0.5f}, 1.1f},
        {"the experience row", {540, 1700}, {1032, 64}, {0.5f, 1.0f}, 1080.0f / 1032.0f},
        {"a row touching the left edge", {516, 1700}, {1032, 64}, {0.5f, 0.5f}, 1.0f},
        {"a row growing from the left edge", {516, 1700}, {1032, 64}, {0.0f, 0.5f}, 1080.0f / 1032.0f},
        {"a row wider than the screen", {540, 1700}, {1200, 64}, {0.5f, 0.5f}, 1.0f}};
    for (const Case& c : cases) {
        eng::Image* image =
            eng::UiFactory::CreateImage(c.What, &hud->GetTransform(), "", glm::vec4(1.0f), c.Size);
        eng::RectTransform& rect = image->GetRectTransform();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot(c.Pivot);
        // The anchored position places the pivot, so it is shifted to keep the centre where the
        // case wants it. For a pivot at x = 0 that gives 516 - 0.5 * 1032 = 0, the left edge.
        rect.SetAnchoredPosition(c.Centre + (c.Pivot - glm::vec2(0.5f)) * c.Size);
        // No frame runs in this loop, so the layout is updated by hand before the rectangle is
        // measured.
        eng::Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(TutorUIController::GrowthInsideScreen(rect, 1.1f), c.Growth, 1e-4f) << c.What;
        eng::Object::Destroy(&image->GetGameObject());
    }

    int clicks = 0;
    eng::Button* row = HudButton(*hud, "ExperienceRow", {540, 1700}, clicks);
    auto& rect = dynamic_cast<eng::RectTransform&>(row->GetTransform());
    rect.SetSizeDelta({1032, 64});
    eng::Canvas::ForceUpdateCanvases();
    tutor->TurnShadeOn(false, true, {&row->GetGameObject()});
    ui.RunSeconds(1.0);
    const auto corners = rect.GetWorldCorners();
    EXPECT_GE(corners[0].x, -0.5f);
    EXPECT_LE(corners[2].x, 1080.5f);
    // The limit for this row is about 1.047, so a scale above 1.04 shows that the pulse was
    // shortened and not dropped.
    EXPECT_GT(rect.GetLocalScale().x, 1.04f);  // it still pulses
}

TEST_F(TutorUI, ThePointerTapsAtItsPointUntilHidden) {
    const glm::vec3 point(400, 900, 0);
    tutor->ShowPointer(point);
    EXPECT_TRUE(tutor->pointerPivot->GetGameObject().ActiveSelf());
    // The tap is followed through its stages: 200 above the point at 0.5 s, on the point at 1 s,
    // and squeezed to three quarters of its height at 1.2 s.
    ui.RunSeconds(0.5);
    EXPECT_NEAR(tutor->pointerPivot->GetPosition().y, 1100.0f, 1.0f);  // 200 units up on a 1:1 canvas
    ui.RunSeconds(0.5);
    EXPECT_LT(glm::length(tutor->pointerPivot->GetPosition() - point), 1.0f);
    ui.RunSeconds(0.2);
    EXPECT_NEAR(tutor->pointerPivot->GetLocalScale().y, 0.75f, 1e-3f);
    ui.RunSeconds(1.4 * 2);  // keeps tapping
    EXPECT_TRUE(tutor->pointerSequence->IsActive());

    tutor->HidePointer();
    ui.RunSeconds(0.6);
    EXPECT_FALSE(tutor->pointerPivot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutor->pointerSequence->IsActive());
}

TEST_F(TutorUI, TheHighlightCirclesAPointAndFadesAway) {
    ui.RunSeconds(0.1);
    tutor->TurnHighlightOn({300, 500, 0}, 1.5f);
    // Checking the hierarchy also proves that the shadow's parents are active, which its own flag
    // would not show.
    EXPECT_TRUE(tutor->highlightShadow->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(tutor->highlightPivot->GetTransform().GetPosition(), glm::vec3(300, 500, 0));
    EXPECT_EQ(tutor->highlightPivot->GetTransform().GetLocalScale(), glm::vec3(1.5f));
    ui.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(tutor->highlightShadow->GetColor().a, tutor->hightlightAlpha);
    // Without this check, a configured alpha of zero would let the line above pass with an
    // invisible shadow.
    EXPECT_GT(tutor->hightlightAlpha, 0.0f);
    tutor->TurnHighlightOff();
    ui.RunSeconds(0.6);
    EXPECT_FALSE(tutor->highlightShadow->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutor->highlightPivot->GetGameObject().ActiveSelf());
}
