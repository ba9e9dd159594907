#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "support/UiTestApp.h"

namespace {

// A 600 x 800 vertical scroll view in the middle of the 1080 x 1920 screen over a 600 x 2000 column
// whose top starts at the view's top; a button sits near the column's top.
class ScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
        eng::Image* viewImage =
            eng::UiFactory::CreateImage("View", &canvas->GetTransform(), "", {0, 0, 0, 0.2f}, {600, 800});
        view = &viewImage->GetRectTransform();
        view->GetGameObject().AddComponent<eng::RectMask>();
        content = eng::UiFactory::CreateRect("Content", view, {600, 2000});
        eng::UiFactory::Place(*content, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 2000});
        eng::Image* buttonImage =
            eng::UiFactory::CreateImage("Button", content, "", glm::vec4(1.0f), {300, 150});
        eng::UiFactory::Place(buttonImage->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100},
                              {300, 150});
        button = buttonImage->GetGameObject().AddComponent<eng::Button>();
        button->OnClick.AddListener([this] { ++clicks; });
        scroll = view->GetGameObject().AddComponent<eng::ScrollRect>();
        scroll->Content = content;
        ui.App.RunFrame();
    }
    float Y() const { return content->GetAnchoredPosition().y; }
    // A drag from `from` by `dy` pixels in `steps` frames, then released.
    void Drag(glm::vec2 from, float dy, int steps) {
        ui.Down(from);
        for (int i = 1; i <= steps; ++i) {
            ui.Move(from + glm::vec2(0, dy * static_cast<float>(i) / static_cast<float>(steps)));
            ui.App.RunFrame();
        }
        ui.Up(from + glm::vec2(0, dy));
    }

    uitest::UiTestApp ui;
    eng::RectTransform* view = nullptr;
    eng::RectTransform* content = nullptr;
    eng::Button* button = nullptr;
    eng::ScrollRect* scroll = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ScrollView, TheContentFollowsTheFingerAndGlidesOnAfterRelease) {
    // The finger moves the content up by 300 over ten frames; a press that becomes a drag is no click.
    Drag({540, 960 + 300}, 300.0f, 10);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Y(), 300.0f, 1.0f);
    ui.App.RunFrame();
    const float afterRelease = Y();
    EXPECT_GT(afterRelease, 300.0f) << "inertia carries it on";
    const float firstStep = afterRelease - 300.0f;
    ui.RunSeconds(0.5);
    const float later = Y();
    ui.App.RunFrame();
    EXPECT_LT(Y() - later, firstStep) << "and slows down";
    ui.RunSeconds(5.0);
    EXPECT_EQ(scroll->GetVelocity(), glm::vec2(0.0f));
    EXPECT_LE(Y(), 1200.0f) << "never past the column's end";
}

TEST_F(ScrollView, EdgesSpringBackOrHold) {
    struct Case {
        eng::ScrollRect::MovementType movement;
        float pull;        // finger movement in pixels (negative: down, past the top)
        float duringDrag;  // bounds on the content's y while the finger holds it
        float duringDragMax;
        float atRest;
    };
    const Case cases[] = {
        {eng::ScrollRect::MovementType::Elastic, -400.0f, -399.0f, -1.0f, 0.0f},
        {eng::ScrollRect::MovementType::Clamped, -400.0f, 0.0f, 0.0f, 0.0f},
        {eng::ScrollRect::MovementType::Elastic, 2000.0f, 1201.0f, 1999.0f, 1200.0f},
        {eng::ScrollRect::MovementType::Unrestricted, -400.0f, -400.0f, -400.0f, -400.0f},
    };
    for (const Case& c : cases) {
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        scroll->Movement = c.movement;
        scroll->Inertia = false;
        const glm::vec2 from{540, 960};
        ui.Down(from);
        for (int i = 1; i <= 8; ++i) {
            ui.Move(from + glm::vec2(0, c.pull * static_cast<float>(i) / 8.0f));
            ui.App.RunFrame();
        }
        EXPECT_GE(Y(), c.duringDrag) << static_cast<int>(c.movement) << " pull " << c.pull;
        EXPECT_LE(Y(), c.duringDragMax) << static_cast<int>(c.movement) << " pull " << c.pull;
        ui.Up(from + glm::vec2(0, c.pull));
        ui.RunSeconds(2.0);
        EXPECT_NEAR(Y(), c.atRest, 0.5f) << static_cast<int>(c.movement) << " pull " << c.pull;
    }
}

TEST_F(ScrollView, ATapStillClicksAndScrolledOutButtonsTakeNoPress) {
    ui.Tap({540, 960 + 400 - 175});
    EXPECT_EQ(clicks, 1);
    // Scrolled up by 500 the button sits above the window: a tap where it now is hits nothing.
    scroll->SetVerticalNormalizedPosition(1.0f - 500.0f / 1200.0f);
    EXPECT_NEAR(Y(), 500.0f, 0.5f);
    ui.App.RunFrame();
    ui.Tap({540, 960 + 400 - 175 + 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f - 500.0f / 1200.0f, 1e-4f);
}
