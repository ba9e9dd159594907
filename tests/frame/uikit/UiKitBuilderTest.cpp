/*
 * Builds the real menu screens and checks that a closed settings panel leaves nothing visible
 * behind, and that its title fades together with the background. The helper collects the names of
 * graphics that would draw, so a failed comparison prints which ones were left over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "frame/uikit/SettingsUI.h"
#include "frame/uikit/UiKitBuilder.h"
#include "support/UiTestApp.h"

namespace {

// Names of the settings screen's graphics that would draw: active and not transparent. The
// entrance button is left out: it is what a player presses to open the screen.
std::vector<std::string> VisibleSettingsGraphics(SettingsUI& settings) {
    std::vector<std::string> visible;
    // Called without the true that the title lookup below passes, so objects that are inactive are
    // not searched.
    for (eng::Graphic* graphic : settings.GetGameObject().GetComponentsInChildren<eng::Graphic>()) {
        bool onEntrance = false;
        // Climbs from the graphic up to the root, starting with the graphic itself, so icons or
        // labels placed under the entrance button are left out too.
        for (eng::Transform* t = &graphic->GetTransform(); t; t = t->GetParent())
            if (t == &settings.settingsButton->GetTransform()) onEntrance = true;
        if (!onEntrance && graphic->GetColor().a > 0.0f)
            visible.push_back(graphic->GetGameObject().GetName());
    }
    return visible;
}

}  // namespace

TEST(UiKitBuilder, ClosedSettingsScreenDrawsNothingAndItsTitleFadesWithIt) {
    uitest::UiTestApp ui;
    eng::GameObject* root = eng::GameObject::Create("MenuUI");
    UiKitBuilder::MenuScreens screens = UiKitBuilder::BuildMenuScreens(root->GetTransform());
    SettingsUI& settings = *screens.Settings;
    // The first label is only a starting value. Inactive labels are included because the panel is
    // closed at this point, and the assertion stops the test if no label has the wanted name.
    auto* title = root->GetComponentsInChildren<eng::Label>(true).front();
    for (eng::Label* label : root->GetComponentsInChildren<eng::Label>(true))
        if (label->GetGameObject().GetName() == "SettingsTitle") title = label;
    ASSERT_EQ(title->GetGameObject().GetName(), "SettingsTitle");

    ui.RunSeconds(0.1);
    EXPECT_EQ(VisibleSettingsGraphics(settings), std::vector<std::string>{});

    settings.TogglePanel();
    ui.RunSeconds(0.1);  // halfway through the fade
    // Compares the two alphas with each other and not with 0.5, so the check holds wherever in the
    // fade this frame falls.
    EXPECT_NEAR(title->GetColor().a, settings.background->GetColor().a, 1e-6f);
    ui.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(title->GetColor().a, 1.0f);

    settings.TogglePanel();
    ui.RunSeconds(0.3);
    EXPECT_EQ(VisibleSettingsGraphics(settings), std::vector<std::string>{});
}
