/*
 * Builds small rows and columns, forces one layout pass and compares the children's sizes and
 * positions with sums worked out by hand. A layout group on the parent places its child
 * rectangles, and layout elements on the children supply preferred sizes, flexible weights or an
 * opt-out. Results exist only after the forced update, so children and settings must be in place
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/UiTestApp.h"

TEST(LayoutGroups, RowPlacesChildrenLeftToRightWithSpacingAndPadding) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::RectTransform* row = eng::UiFactory::CreateRect("Row", &canvas->GetTransform(), {500, 100});
    auto* layout = row->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
    layout->Padding = {10, 10, 5, 5};
    layout->Spacing = 20;
    // The cells and gaps take 3 * 100 + 2 * 20 = 340 of the 480 units inside the padding.
    // Expanding would hand out the spare 140 and move the cells off the places expected below.
    layout->ChildForceExpandWidth = false;
    std::vector<eng::RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(eng::UiFactory::CreateRect("Cell", row, {100, 50}));
    eng::Canvas::ForceUpdateCanvases();
    // Row rect spans x -250..250 around its pivot; cells start at the left padding.
    for (int i = 0; i < 3; ++i) {
        // The rectangle is (x, y, width, height). Each cell starts 100 + 20 = 120 after the last,
        // so the centres are at -190, -70 and 50. Along y they hang from the top: -50 + 100 - 5 -
        // 25 = 20.
        const glm::vec4 rect = row->GetRect();
        const float left = rect.x + 10 + i * 120;
        const glm::vec3 localCentre = row->InverseTransformPoint(cells[i]->GetPosition());
        EXPECT_FLOAT_EQ(localCentre.x, left + 50) << i;
        EXPECT_FLOAT_EQ(localCentre.y, rect.y + rect.w - 5 - 25) << i;
    }
}

TEST(LayoutGroups, ControlledColumnShareTheHeightByFlexibleWeights) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::RectTransform* column = eng::UiFactory::CreateRect("Column", &canvas->GetTransform(), {200, 400});
    auto* layout = column->GetGameObject().AddComponent<eng::VerticalLayoutGroup>();
    layout->ChildControlWidth = layout->ChildControlHeight = true;
    layout->ChildForceExpandHeight = false;
    eng::RectTransform* a = eng::UiFactory::CreateRect("A", column, {10, 10});
    eng::RectTransform* b = eng::UiFactory::CreateRect("B", column, {10, 10});
    auto* ea = a->GetGameObject().AddComponent<eng::LayoutElement>();
    ea->PreferredHeight = 100;
    ea->FlexibleHeight = 1;
    auto* eb = b->GetGameObject().AddComponent<eng::LayoutElement>();
    eb->PreferredHeight = 100;
    eb->FlexibleHeight = 3;
    // The preferred heights use 200 of the 400 units. The spare 200 is split 1 to 3, so A gets 100
    // + 50 = 150 and B gets 100 + 150 = 250.
    eng::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(a->GetSize().y, 150.0f);
    EXPECT_FLOAT_EQ(b->GetSize().y, 250.0f);
    EXPECT_FLOAT_EQ(a->GetSize().x, 200.0f);
    EXPECT_GT(a->GetPosition().y, b->GetPosition().y);  // top to bottom
    // Preferred height is the plain sum without flexible growth. The width is 0 because no element
    // states one; the children's own 10 units do not count.
    EXPECT_EQ(layout->PreferredSize(), glm::vec2(0, 200));
}

TEST(LayoutGroups, InactiveAndIgnoredChildrenTakeNoPlace) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::RectTransform* row = eng::UiFactory::CreateRect("Row", &canvas->GetTransform(), {300, 100});
    auto* layout = row->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
    // The group now sets the widths, so the one child that counts receives all 300 units. If the
    // hidden or the ignored child took a share, the result would be smaller.
    layout->ChildControlWidth = true;
    eng::RectTransform* hidden = eng::UiFactory::CreateRect("Hidden", row);
    hidden->GetGameObject().SetActive(false);
    eng::RectTransform* ignored = eng::UiFactory::CreateRect("Ignored", row);
    ignored->GetGameObject().AddComponent<eng::LayoutElement>()->IgnoreLayout = true;
    eng::RectTransform* shown = eng::UiFactory::CreateRect("Shown", row);
    eng::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(shown->GetSize().x, 300.0f);
}
