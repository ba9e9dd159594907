/*
 * Tests the bottom tab bar, and in the last test the canvas of a tab's content. A press and the
 * selected look are two separate paths: a press makes the panel raise an event, which the fixture
 * records in a list, while the look moves when UpdateVisualsToDisplayTabButton is called. The
 * tests therefore drive each path alone and check that it leaves the other untouched. Sprites and
 * the open tab change at once; icons, labels and badges are animated, so the tests run the app for
 * a given time before reading them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/widgets/BasicButton.h"
#include "menu/tabs/BottomMenuButton.h"
#include "menu/tabs/BottomMenuPanel.h"
#include "menu/tabs/BottomMenuPanelTemplate.h"
#include "menu/tabs/MainMenuTabContent.h"
#include "support/UiTestApp.h"

namespace {

// Looks for the text anywhere inside a message, whatever the type of the entry.
bool Logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.Message.find(text) != std::string::npos) return true;
    return false;
}

class TabBar : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Menu", 0);
        panel = BottomMenuPanelTemplate::Build(canvas->GetRectTransform());
        panel->OnTabButtonSuccessPressed.AddListener(
            [this](BottomMenuButtonType type) { asked.push_back(type); });
        // Called after the listener is attached, so a request raised during initialization would
        // land in the list and fail the checks on its contents.
        panel->DelayInitialization();
        ui.App.RunFrame();
    }
    // Gives plain pointers, in the order store, character, lobby, talents, coming soon; the
    // panel's references remain the source.
    std::vector<BottomMenuButton*> Buttons() const {
        return {panel->_gameStoreButton.Get(), panel->_characterMenuButton.Get(),
                panel->_lobbyMenuButton.Get(), panel->_talentsMenuButton.Get(),
                panel->_comingSoonButton.Get()};
    }
    // Goes by the background sprite, which is swapped at once, so the answer does not depend on
    // how far an animation has run.
    static bool LooksSelected(const BottomMenuButton& button) {
        return button._backgroundImage->GetSprite() == button._activeBackground;
    }

    uitest::UiTestApp ui;
    BottomMenuPanel* panel = nullptr;
    std::vector<BottomMenuButtonType> asked;
};

TEST_F(TabBar, StartsWithEveryButtonPlainAndNoBadge) {
    for (BottomMenuButton* button : Buttons()) {
        EXPECT_FALSE(LooksSelected(*button));
        EXPECT_FALSE(button->indicator->GetGameObject().ActiveSelf());
        // A plain button hides its label by scaling it to zero, not by deactivating it.
        EXPECT_EQ(button->_buttonLabel->GetTransform().GetLocalScale().x, 0.0f);
    }
    // No button is active although CurrentOpenedTab already reads as the store, so the two cannot
    // stand in for each other.
    EXPECT_EQ(panel->CurrentActiveButton(), nullptr);
}

TEST_F(TabBar, AButtonAsksForItsSlotsTabAndTheOpenTabIsSkipped) {
    eng::LogCapture log;
    // Nothing is open yet, which reads as the store: its press is skipped.
    panel->_gameStoreButton->_button->ThisButton()->Press();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(Logged(log, "Skip same tab click"));

    // The slot's type counts, not the one the button's own event carries.
    panel->_talentsMenuButton->_buttonType = BottomMenuButtonType::ComingSoon;
    panel->_talentsMenuButton->_button->ThisButton()->Press();
    // Fatal, because the entry is indexed next. A size of one also shows that the skipped store
    // press added nothing.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], BottomMenuButtonType::TalentsMenu);
    // Asking changes nothing in the bar: the controller moves the look.
    EXPECT_EQ(panel->CurrentOpenedTab(), BottomMenuButtonType::GameStore);
}

TEST_F(TabBar, TheSelectedLookMovesWithAnimation) {
    BottomMenuButton& lobby = *panel->_lobbyMenuButton;
    BottomMenuButton& talents = *panel->_talentsMenuButton;
    panel->UpdateVisualsToDisplayTabButton(BottomMenuButtonType::Lobby);
    EXPECT_TRUE(LooksSelected(lobby));
    EXPECT_EQ(panel->CurrentOpenedTab(), BottomMenuButtonType::Lobby);
    // Longer than the 0.2 s icon move and the label's 0.1 s wait plus pop, so both have to be at
    // their ends.
    ui.RunSeconds(0.3);
    EXPECT_NEAR(lobby._buttonIcon->GetPosition().y, lobby._iconActivePosition->GetPosition().y, 0.01f);
    EXPECT_NEAR(lobby._buttonLabel->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);

    panel->UpdateVisualsToDisplayTabButton(BottomMenuButtonType::TalentsMenu);
    // No time has passed since the call: the backgrounds swap first and the animations follow.
    EXPECT_FALSE(LooksSelected(lobby));
    EXPECT_TRUE(LooksSelected(talents));
    // The icon move takes 0.2 s and the label waits 0.1 s before it pops: half-way nothing has landed.
    ui.RunSeconds(0.1);
    EXPECT_GT(std::abs(talents._buttonIcon->GetPosition().y - talents._iconActivePosition->GetPosition().y),
              0.1f);
    // Makes 0.3 s since the switch, enough for the lobby button to return to its passive position
    // and its label to shrink to zero.
    ui.RunSeconds(0.2);
    EXPECT_NEAR(lobby._buttonIcon->GetPosition().y, lobby._iconPassivePosition->GetPosition().y, 0.01f);
    EXPECT_NEAR(lobby._buttonLabel->GetTransform().GetLocalScale().x, 0.0f, 1e-4f);

    eng::LogCapture log;
    panel->UpdateVisualsToDisplayTabButton(BottomMenuButtonType::TalentsMenu);
    EXPECT_TRUE(Logged(log, "[###] SKIP SAME TAB CLICK"));
    // A value that belongs to no button must leave the current selection as it is, not clear it.
    panel->UpdateVisualsToDisplayTabButton(static_cast<BottomMenuButtonType>(9));
    EXPECT_EQ(panel->CurrentOpenedTab(), BottomMenuButtonType::TalentsMenu);
    EXPECT_TRUE(LooksSelected(talents));
}

TEST_F(TabBar, TheBadgePopsInAndIsHiddenOnceItHasShrunk) {
    BottomMenuButton& talents = *panel->TalentsButton();
    eng::GameObject& badge = talents.indicator->GetGameObject();
    talents.ShowIndicator();
    EXPECT_TRUE(badge.ActiveSelf());
    ui.RunSeconds(0.6);
    EXPECT_NEAR(badge.GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
    talents.HideIndicator();
    // Half-way through the hide the badge must still be active, since switching it off earlier
    // would cut the shrinking short. After 0.6 s in all it is off.
    ui.RunSeconds(0.3);
    EXPECT_TRUE(badge.ActiveSelf());
    ui.RunSeconds(0.3);
    EXPECT_FALSE(badge.ActiveSelf());
    // Shown again before the hide ends: the hide's end must not switch it off.
    talents.ShowIndicator();
    // All three calls happen without a frame in between, so the hide is still pending when the
    // last show arrives and has to be cancelled by it.
    talents.HideIndicator();
    talents.ShowIndicator();
    ui.RunSeconds(0.6);
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST(MainMenuTab, OrdersItsCanvasAndTheBackgroundTwoBelow) {
    uitest::UiTestApp ui;
    eng::Canvas* root = eng::UiFactory::CreateCanvas("Menu", 0);
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Tab", 3, &root->GetTransform());
    eng::Canvas* background = eng::UiFactory::CreateCanvas("TabBackground", 3, &root->GetTransform());
    auto* tab = canvas->GetGameObject().AddComponent<MainMenuTabContent>();
    tab->_thisCanvas = canvas;
    tab->_backgroundCanvas = background;
    tab->_tabObject = eng::Ref<eng::GameObject>(&canvas->GetGameObject());
    // Both canvases start at 3, so the values checked below must come from this call: 7 for the
    // tab and 7 - 2 = 5 for its background.
    tab->InitializeWithOrders(7);
    EXPECT_EQ(canvas->SortingOrder, 7);
    EXPECT_EQ(background->SortingOrder, 5);
    EXPECT_EQ(tab->_thisCanvasOrder, 7);
    EXPECT_EQ(tab->_backgroundCanvasOrder, 5);
    // Hide and show are checked without running a frame, so the tab object has to switch within
    // the call itself.
    tab->AnimateTab_Hide();
    EXPECT_FALSE(canvas->GetGameObject().ActiveSelf());
    tab->AnimateTab_Show();
    EXPECT_TRUE(canvas->GetGameObject().ActiveSelf());
}

}  // namespace
