/*
 * Sends simulated taps and drags through the UI test app and checks which object receives which
 * pointer events, and in what order. A recording component logs the events as strings, so a whole
 * gesture is compared as one list. The tests cover drag detection, what stops or lets through a
 * pointer when canvases overlap, and when a button calls its listeners. Objects are placed by a
 * helper that measures from the canvas corner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/UiTestApp.h"

namespace {

// Notes every pointer event it is given.
class Recorder : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler {
public:
    std::vector<std::string> Events;
    void OnPointerDown(eng::PointerEventData&) override { Events.push_back("down"); }
    void OnPointerUp(eng::PointerEventData&) override { Events.push_back("up"); }
    void OnPointerClick(eng::PointerEventData&) override { Events.push_back("click"); }
    void OnBeginDrag(eng::PointerEventData&) override { Events.push_back("begin"); }
    // Logs the horizontal movement since the last pointer position, cut to a whole number.
    void OnDrag(eng::PointerEventData& e) override {
        Events.push_back("drag " + std::to_string(int(e.Delta.x)));
    }
    void OnEndDrag(eng::PointerEventData&) override { Events.push_back("end"); }
};

// Both anchors sit at the canvas's lower-left corner, so the anchored position counts from there:
// a centre of (300, 300) covers 200 to 400 on both axes.
eng::Image* Square(eng::Canvas& canvas, const char* name, glm::vec2 centre) {
    eng::Image* image =
        eng::UiFactory::CreateImage(name, &canvas.GetTransform(), "", glm::vec4(1.0f), {200, 200});
    image->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    image->GetRectTransform().SetAnchoredPosition(centre);
    return image;
}

}  // namespace

TEST(PointerEvents, TapClicksAndDragReportsMovement) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    auto* recorder = Square(*canvas, "Area", {300, 300})->GetGameObject().AddComponent<Recorder>();
    ui.Tap({300, 300});
    EXPECT_EQ(recorder->Events, (std::vector<std::string>{"down", "up", "click"}));
    recorder->Events.clear();
    ui.Down({300, 300});
    ui.Move({305, 300});  // under the threshold: no drag yet
    ui.Move({330, 300});
    ui.Move({350, 300});
    ui.Up({350, 300});
    // Each delta counts from the previous move, not from the press: 330 - 305 = 25, then 350 - 330
    // = 20. The release is still over the square, so a click follows even after a drag, and the
    // end of the drag comes last.
    EXPECT_EQ(recorder->Events,
              (std::vector<std::string>{"down", "begin", "drag 25", "drag 20", "up", "click", "end"}));
    recorder->Events.clear();
    ui.Down({300, 300});
    ui.Up({900, 900});  // released elsewhere: up but no click
    EXPECT_EQ(recorder->Events, (std::vector<std::string>{"down", "up"}));
}

TEST(PointerEvents, TopCanvasAndLastDrawnWinAndGroupsCanLetThrough) {
    uitest::UiTestApp ui;
    eng::Canvas* low = eng::UiFactory::CreateCanvas("Low", 0);
    eng::Canvas* high = eng::UiFactory::CreateCanvas("High", 5);
    auto* below = Square(*low, "Below", {300, 300})->GetGameObject().AddComponent<Recorder>();
    // The cover has no event handler, yet being a raycast target is enough to stop the pointer.
    eng::Image* cover = Square(*high, "Cover", {300, 300});
    ui.Tap({300, 300});
    EXPECT_TRUE(below->Events.empty()) << "the higher canvas's image stops the pointer";
    auto* group = high->GetGameObject().AddComponent<eng::CanvasGroup>();
    group->BlocksRaycasts = false;
    ui.Tap({300, 300});
    EXPECT_EQ(below->Events.size(), 3u);
    group->BlocksRaycasts = true;
    // The group blocks again, so this time only the image's own flag lets the tap through to the
    // lower canvas.
    cover->RaycastTarget = false;
    below->Events.clear();
    ui.Tap({300, 300});
    EXPECT_EQ(below->Events.size(), 3u);
    EXPECT_EQ(eng::EventSystem::Instance().Raycast({1000, 1800}), nullptr);
}

TEST(Buttons, SceneWiredAndRunTimeListenersInOrderAndInteractableGates) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    auto* button = Square(*canvas, "Button", {300, 300})->GetGameObject().AddComponent<eng::Button>();
    std::vector<std::string> calls;
    button->OnClick.AddPersistentListener(eng::Delegate<>([&] { calls.push_back("scene"); }));
    button->OnClick.AddListener(eng::Delegate<>([&] { calls.push_back("run-time"); }));
    ui.Tap({300, 300});
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "run-time"}));
    // Removes only the run-time listener. The scene-wired one stays, so the next tap takes the
    // count from 2 to 3.
    button->OnClick.RemoveAllListeners();
    ui.Tap({300, 300});
    EXPECT_EQ(calls.size(), 3u);
    button->Interactable = false;
    ui.Tap({300, 300});
    EXPECT_EQ(calls.size(), 3u);
    button->Interactable = true;
    // The group sits on the canvas, above the button: an ancestor can switch off a button whose
    // own flag is true.
    canvas->GetGameObject().AddComponent<eng::CanvasGroup>()->Interactable = false;
    ui.Tap({300, 300});
    EXPECT_EQ(calls.size(), 3u);
}
