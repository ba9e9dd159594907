/*
 * Checks the pop-ups shown after a won and a lost level: the incomes on their labels and a single
 * report from the home button. Each test builds its pop-up from the template, starts a route with
 * three incomes and presses home twice.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/result/LevelLosePopUpRoute.h"
#include "level/popups/result/LevelResultPopUpTemplates.h"
#include "level/popups/result/LevelWinPopUpRoute.h"
#include "support/UiTestApp.h"

namespace {

class ResultRoutes : public ::testing::Test {
protected:
    uitest::UiTestApp ui;
    eng::Container container;
    // Has to follow ui, since the canvas is created while the fixture is constructed and needs the
    // app.
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("PopUps", 0);
};

// A template because the win and lose pop-ups are different types; it asks only for a _homeButton.
template <typename TPopUp>
void Press(TPopUp& popUp) {
    popUp._homeButton->ThisButton()->OnClick.Invoke();
}

}  // namespace

TEST_F(ResultRoutes, WinShowsItsIncomeHidesTheItemsAndReportsHomeOnce) {
    auto* popUp = LevelResultPopUpTemplates::BuildWin(container, &canvas->GetTransform())
                      ->GetComponent<LevelWinPopUp>();
    LevelWinPopUpRoute route;
    int results = 0;
    route.CallbackResult.AddListener(eng::Delegate<>([&] { ++results; }));
    route.Initialize(popUp);
    // Crystals, coins and experience, in this order. The three values differ, so a swapped pair
    // would appear on the wrong label.
    route.StartRoute({12, 345, 67});
    ui.RunSeconds(0.5);
    EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popUp->_itemsIncomeWidget->GetGameObject().ActiveSelf());
    EXPECT_EQ(popUp->_crystalsIncomeLabel->GetText(), "12");
    EXPECT_EQ(popUp->_coinsIncomeLabel->GetText(), "345");
    EXPECT_EQ(popUp->_levelXPincomeLabel->GetText(), "67");
    Press(*popUp);
    // The second press comes before any frame has run, so the route must already ignore it.
    Press(*popUp);
    ui.RunSeconds(0.5);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());  // the main menu opens over it
}

TEST_F(ResultRoutes, LoseShowsItsIncomeAndReportsHomeOnce) {
    auto* popUp = LevelResultPopUpTemplates::BuildLose(container, &canvas->GetTransform())
                      ->GetComponent<LevelLosePopUp>();
    LevelLosePopUpRoute route;
    int results = 0;
    route.CallbackResult.AddListener(eng::Delegate<>([&] { ++results; }));
    route.Initialize(popUp);
    route.StartRoute({0, 40, 5});
    ui.RunSeconds(0.5);
    EXPECT_EQ(popUp->_coinsIncomeLabel->GetText(), "40");
    EXPECT_EQ(popUp->_levelXPIncomeLabel->GetText(), "5");
    Press(*popUp);
    Press(*popUp);
    // No frames are run after the presses: the report has to come from the press itself, not from
    // a later animation.
    EXPECT_EQ(results, 1);
}
