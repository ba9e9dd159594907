/*
 * Pins down the exact text that DriveReport writes about buttons and dangers. Each test builds a
 * small scene by hand, runs one writer through Lines() and compares the output as a string, so a
 * change of field order, rounding or line order fails here. The button test covers the filters,
 * the name and label clean-up and the tap flag. The danger test covers when a danger starts to be
 * listed and which position and radius it gets.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/DriveReport.h"
#include "combat/enemies/bosses/GiantHitArea.h"
#include "combat/enemies/bosses/GiantHitAreaWidget.h"
#include "combat/siege/BarrelTouchDownArea.h"
#include "combat/siege/ExplosionArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/UiTestApp.h"

namespace {

// A button of `size` centred at `centre` (pixels on the 1080 x 1920 test screen), labelled `label`.
eng::Button* ButtonAt(eng::Canvas& canvas, const char* name, glm::vec2 centre, glm::vec2 size,
                      const std::string& label) {
    eng::Image* image = eng::UiFactory::CreateImage(name, &canvas.GetTransform(), "", glm::vec4(1.0f), size);
    // With both anchors in the lower left corner, the anchored position counts in pixels from
    // there. A centre of 300, 400 and a size of 200 x 100 give the reported corner 200, 350.
    image->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    image->GetRectTransform().SetAnchoredPosition(centre);
    auto* button = image->GetGameObject().AddComponent<eng::Button>();
    if (!label.empty()) {
        eng::Label* text = eng::UiFactory::CreateLabel("Text", &image->GetTransform(), label, 40.0f);
        // The text lies on top of the button, so it is kept out of the hit test and a tap lands on
        // the button's image.
        text->RaycastTarget = false;
    }
    return button;
}

std::string Lines(void (*write)(std::ostream&)) {
    // Rects are computed by the canvas update, so it must run before the writer reads them.
    eng::Canvas::ForceUpdateCanvases();
    std::ostringstream out;
    write(out);
    return out.str();
}

}  // namespace

TEST(DriveReport, ListsEveryVisibleButtonWithItsRectLabelAndWhetherATapReachesIt) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Popup", 0);
    ButtonAt(*canvas, "Claim Button", {300, 400}, {200, 100}, "<b>Claim</b> \"x2\"");
    // A button that cannot be used is still listed, with 0 for the tap flag.
    ButtonAt(*canvas, "Spin", {700, 400}, {100, 100}, "")->Interactable = false;
    ButtonAt(*canvas, "Under", {300, 1000}, {100, 100}, "Covered");
    // Created after "Under" on the same centre, so it lies above it. It spans 150 to 450 across
    // and 850 to 1150 up, which hides the whole button and turns its flag to 0.
    eng::Image* cover =
        eng::UiFactory::CreateImage("Cover", &canvas->GetTransform(), "", glm::vec4(1.0f), {300, 300});
    cover->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    cover->GetRectTransform().SetAnchoredPosition({300, 1000});
    // Not listed: an inactive one, one under a see-through group, one off screen.
    ButtonAt(*canvas, "Hidden", {500, 500}, {100, 100}, "Hidden")->GetGameObject().SetActive(false);
    ButtonAt(*canvas, "Faded", {500, 700}, {100, 100}, "Faded")
        ->GetGameObject()
        .AddComponent<eng::CanvasGroup>()
        ->SetAlpha(0.0f);
    ButtonAt(*canvas, "Away", {-500, 700}, {100, 100}, "Away");

    // Spaces in names become underscores, tags are dropped and double quotes in a label become
    // single ones, so a line can be split on spaces up to the quoted label.
    EXPECT_EQ(Lines(&DriveReport::WriteButtons),
              "button Popup/Claim_Button 200.00 350.00 200.00 100.00 1 \"Claim 'x2'\"\n"
              "button Popup/Spin 650.00 350.00 100.00 100.00 0 \"\"\n"
              "button Popup/Under 250.00 950.00 100.00 100.00 0 \"Covered\"\n");
}

TEST(DriveReport, ListsTheLandingCirclesBlastsAndGiantsMarksThatFill) {
    uitest::UiTestApp ui;
    eng::GameObject* circle = eng::GameObject::Create("Circle");
    circle->GetTransform().SetPosition({3.0f, 0.0f, -4.0f});
    auto* touchdown = circle->AddComponent<BarrelTouchDownArea>();
    eng::GameObject* mark = eng::GameObject::Create("Mark");
    auto* widget = mark->AddComponent<GiantHitAreaWidget>();
    eng::GameObject* box = eng::GameObject::Create("Box", &mark->GetTransform());
    box->GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    // The mark's expected radius is half the diagonal of this footprint: half sides of 3 and 4
    // give 5.
    box->GetTransform().SetLocalScale({6.0f, 1.0f, 8.0f});
    widget->_hitAre = box->AddComponent<GiantHitArea>();
    eng::GameObject* exploder = eng::GameObject::Create("Exploder");
    auto* blast = exploder->AddComponent<ExplosionArea>();
    eng::GameObject* base = eng::GameObject::Create("Base", &exploder->GetTransform());
    base->GetTransform().SetPosition({-2.0f, 0.5f, 7.0f});
    // The blast is reported at this base, x -2 and z 7, and not at the exploder's own position.
    // Heights, such as the 0.5 here, do not appear in the line.
    blast->cylinderTransform = &base->GetTransform();

    // None is telegraphed yet: nothing to leave.
    EXPECT_EQ(Lines(&DriveReport::WriteDangers), "");
    touchdown->Initialize(1.2f, 10);
    widget->Initialize(2.0f, 20);
    blast->Initialize(1.5f, 30, nullptr);
    EXPECT_EQ(Lines(&DriveReport::WriteDangers).find("blast"), std::string::npos);  // armed, not yet lit
    // Lighting the blast is what puts it in the list. The lines come out as touchdown, blast,
    // mark, although the mark was initialised before the blast.
    blast->LaunchExplosionDelayed();
    // No camera in this scene: no place on screen.
    EXPECT_EQ(Lines(&DriveReport::WriteDangers),
              "danger touchdown 3.00 -4.00 1.60 0.00 0.00 0.00\n"
              "danger blast -2.00 7.00 2.20 0.00 0.00 0.00\n"
              "danger mark 1.00 2.00 5.00 0.00 0.00 0.00\n");
}
