#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/DriveTextReport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/UiTestApp.h"

namespace {

// A label of 200 x 100 centred at `centre` (pixels on the 1080 x 1920 test screen).
eng::Label* LabelAt(eng::Transform& parent, const char* name, glm::vec2 centre, const std::string& text) {
    eng::Label* label = eng::UiFactory::CreateLabel(name, &parent, text, 40.0f, glm::vec4(1.0f), {200, 100});
    label->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    label->GetRectTransform().SetAnchoredPosition(centre);
    return label;
}

std::string Texts() {
    eng::Canvas::ForceUpdateCanvases();
    std::ostringstream out;
    DriveTextReport::WriteTexts(out);
    return out.str();
}

}  // namespace

// What a player can read: tags stripped, lines joined, quotes kept out of the quoted text; nothing that is
// hidden, see-through, empty or off screen.
TEST(DriveTextReport, ListsEveryReadableLabelWithItsPathRectAndText) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Shop", 0);
    LabelAt(canvas->GetTransform(), "Price Tag", {300, 400}, "<color=red>150</color>\n\"coins\"");
    LabelAt(canvas->GetTransform(), "Hidden", {300, 600}, "x")->GetGameObject().SetActive(false);
    LabelAt(canvas->GetTransform(), "Empty", {300, 800}, "");
    LabelAt(canvas->GetTransform(), "Away", {-500, 800}, "away");
    eng::Label* clear = LabelAt(canvas->GetTransform(), "Clear", {300, 1000}, "clear");
    clear->SetColor({1, 1, 1, 0});
    eng::GameObject* faded =
        eng::GameObject::CreateWith<eng::RectTransform>("Faded", &canvas->GetTransform());
    faded->AddComponent<eng::CanvasGroup>()->SetAlpha(0.0f);
    LabelAt(faded->GetTransform(), "Inside", {300, 1200}, "faded");

    EXPECT_EQ(Texts(), "text Shop/Price_Tag 200.00 350.00 200.00 100.00 \"150 'coins'\"\n");
}
