/*
 * Checks the talents tree against the save: the status of each talent, the layout of the rows, the
 * purchase route through the pop-up, and the indicator for something that can be bought. Talents
 * of a rank are bought in order, so a record holds a count plus a flag for the super talent. A
 * click opens a route and a press on the price buys; money, record and store change at once, but
 * the route lives on until the pop-up has closed, so tests run frames between the steps. Records
 * that the first display should reflect are set before Build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/talents/TalentIconsConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "frame/save/TalentsXP_SaveDatar.h"
#include "menu/MenuScreensWorld.h"
#include "menu/talents/TalentsTab.h"
#include "menu/talents/TalentsTabTemplate.h"

namespace {

using Status = TalentWidgetStatus;
constexpr Status LOCKED = Status::Locked;
// Means next in order, not affordable: with 50 coins a talent priced at 100 still opens its
// pop-up.
constexpr Status READY = Status::Unlocked_ReadyToBuy;
// The rank is open, but something before this talent is still to be bought.
constexpr Status WAIT = Status::Unlocked_NotReadyToBuy;
constexpr Status BOUGHT = Status::Purchased;

// The cost object comes with the new config and is filled in place. Prices are in coins unless the
// caller names another currency.
std::shared_ptr<TalentConfig> Talent(int hp, int damage, int price,
                                     CurrencyType currency = CurrencyType::Coins) {
    auto talent = std::make_shared<TalentConfig>();
    talent->HP_Increment = hp;
    talent->DAMAGE_Increment = damage;
    talent->PurchaseCost->CurrencyType = currency;
    talent->PurchaseCost->CurrencyAmount = price;
    return talent;
}

std::shared_ptr<TalentsXP_LevelConfig> Rank(SuperTalentType super, int superPrice) {
    auto rank = std::make_shared<TalentsXP_LevelConfig>();
    // The three talents cost 100 + 150 + 200 = 450 coins, the figure behind the balances checked
    // further down.
    rank->AvailableTalents = {Talent(10, 0, 100), Talent(0, 2, 150), Talent(15, 0, 200)};
    // Without a super talent the field stays unset, and the row then has no super widget.
    if (super != SuperTalentType::None) {
        rank->SuperTalent = std::make_shared<SuperTalentConfig>();
        rank->SuperTalent->SuperTalentType = super;
        rank->SuperTalent->PurchaseCost->CurrencyType = CurrencyType::Crystals;
        rank->SuperTalent->PurchaseCost->CurrencyAmount = superPrice;
    }
    return rank;
}

// Three ranks of three talents, ranks 0 and 1 with a super talent priced in crystals; the saved talents
// level is 1 (ranks 0 and 1 open).
class TalentsTree : public ::testing::Test {
protected:
    void SetUp() override {
        configs->_availableXPLevelConfigs = {Rank(SuperTalentType::Barricade, 40),
                                             Rank(SuperTalentType::HealAfterAbilityIncome, 80),
                                             Rank(SuperTalentType::None, 0)};
        // Has to follow the assignment of the ranks, since the cache is built from them.
        configs->BuildLevelsCache();
        world.Save.GetPlayerTalentsXPSaveData()->TalentsXP_Level = 1;
        // Enough for one whole rank, with 550 coins left over. The 100 crystals cover either super
        // talent, but not both (40 + 80).
        world.Save.AddCoinsAmount(1000);
        world.Save.AddCrystalsAmount(100);
    }

    // Call it once the save is prepared. The tab pointer is set first because Controller and the
    // helpers built on it go through that pointer.
    TalentsTab& Build() {
        tab = &TalentsTabTemplate::Build(world.Root());
        // Attached before Initialize, so the first state the tree reports is recorded as well.
        tab->_talentsLevelsAreaController->OnIndicatorAvailabilityChanged.AddListener(
            eng::Delegate<bool>([this](bool shown) { indicator.push_back(shown); }));
        tab->InitializeWithOrders(7);
        tab->Initialize(configs, icons);
        // RunUntil gives a positive result when the condition is met within the limit. This is an
        // EXPECT because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_GT(world.Ui.RunUntil([&] { return Controller().IsTreeReady(); }, 20), 0);
        return *tab;
    }
    TalentsLevelsAreaController& Controller() { return *tab->_talentsLevelsAreaController; }
    // The at() calls here and in Widget throw on a wrong index, so a row that is missing fails the
    // test instead of reading stray memory.
    TalentsLevelWidget& Row(int i) { return *Controller().LevelWidgets().at(static_cast<std::size_t>(i)); }
    TalentWidget& Widget(int row, int k) { return *Row(row).TalentWidgets().at(static_cast<std::size_t>(k)); }
    // The super talent comes last, so in a rank of three it has index 3. A rank without one gives
    // three entries, which the expected lists must match in length.
    std::vector<Status> Statuses(int row) {
        std::vector<Status> out;
        for (const auto& widget : Row(row).TalentWidgets()) out.push_back(widget->ThisTalentStatus());
        if (Row(row).SuperTalent()) out.push_back(Row(row).SuperTalent()->ThisTalentStatus());
        return out;
    }
    PurchaseTalentPopUp& PopUp() { return *Controller()._purchaseTalentPopUp; }
    // Invokes the click event directly, so the handlers run whether or not the button is shown.
    // That is how a test can press a price that has already been hidden.
    void Click(TalentWidget& widget) { widget._widgetButton->ThisButton()->OnClick.Invoke(); }
    void Click(SuperTalentWidget& widget) { widget._widgetButton->ThisButton()->OnClick.Invoke(); }
    void PressPrice(const CurrencyButtonConfig& button) { button.Button->ThisButton()->OnClick.Invoke(); }
    bool Shown(const CurrencyButtonConfig& button) { return button.Button->GetGameObject().ActiveSelf(); }
    // Waits for the route to end, not for the pop-up to vanish, because a new click is refused as
    // long as a route is active. False means the limit ran out.
    bool WaitUntilClosed() {
        return world.Ui.RunUntil([&] { return !Controller().ActiveRoute(); }, 120) > 0;
    }

    // Declared first, so it outlives the configs and the icons when the fixture is destroyed.
    menutest::MenuScreensWorld world;
    std::shared_ptr<TalentsXP_ConfigsContainer> configs = std::make_shared<TalentsXP_ConfigsContainer>();
    std::shared_ptr<TalentIconsConfig> icons = std::make_shared<TalentIconsConfig>();
    TalentsTab* tab = nullptr;
    // Each reported state in order; back() is the current one.
    std::vector<bool> indicator;
};

}  // namespace

TEST_F(TalentsTree, StatusesFollowTheRanksOpenAndTheTalentsBought) {
    struct Case {
        const char* What;
        // Both values go into the record of rank 0. Rank 1 has an empty record in each case, so
        // any change in its statuses comes from rank 0.
        int Bought0;
        bool Super0;
        std::vector<Status> Rank0, Rank1, Rank2;
    };
    const std::vector<Case> cases = {
        {"nothing bought",
         0,
         false,
         {READY, WAIT, WAIT, WAIT},
         {WAIT, WAIT, WAIT, WAIT},
         {LOCKED, LOCKED, LOCKED}},
        {"one talent of rank 0",
         1,
         false,
         {BOUGHT, READY, WAIT, WAIT},
         {WAIT, WAIT, WAIT, WAIT},
         {LOCKED, LOCKED, LOCKED}},
        {"every talent of rank 0",
         3,
         false,
         {BOUGHT, BOUGHT, BOUGHT, READY},
         {READY, WAIT, WAIT, WAIT},
         {LOCKED, LOCKED, LOCKED}},
        // The super talent does not change what the rank above may buy.
        {"rank 0 and its super talent",
         3,
         true,
         {BOUGHT, BOUGHT, BOUGHT, BOUGHT},
         {READY, WAIT, WAIT, WAIT},
         {LOCKED, LOCKED, LOCKED}},
        {"only the super talent's flag",
         0,
         true,
         {READY, WAIT, WAIT, BOUGHT},
         {WAIT, WAIT, WAIT, WAIT},
         {LOCKED, LOCKED, LOCKED}},
    };
    Build();
    for (const Case& c : cases) {
        // The tree is built once and the same record is rewritten for each case, so this also
        // shows that a refresh reads the save again. With a count of 1, talent 0 is bought, talent
        // 1 is ready, and talent 2 and the super talent wait.
        auto record = world.Save.GetSaveDataForTalentLevel(0);
        record->AmountOfTalentsPurchased = c.Bought0;
        record->IsSUperTalentBought = c.Super0;
        Controller().RefreshTalentWidgetsStatuses(false, false);
        EXPECT_EQ(Statuses(0), c.Rank0) << c.What;
        EXPECT_EQ(Statuses(1), c.Rank1) << c.What;
        EXPECT_EQ(Statuses(2), c.Rank2) << c.What;
    }
}

TEST_F(TalentsTree, ALockedRankShowsLockedWhateverItsRecordSays) {
    auto record = world.Save.GetSaveDataForTalentLevel(2);
    record->AmountOfTalentsPurchased = 2;
    // Completes rank 1 too, so an unfinished rank below cannot be what holds rank 2 back. The
    // saved talents level of 1 alone keeps it locked.
    world.Save.GetSaveDataForTalentLevel(1)->AmountOfTalentsPurchased = 3;
    Build();
    EXPECT_EQ(Statuses(2), (std::vector<Status>{LOCKED, LOCKED, LOCKED}));
    EXPECT_EQ(Row(2)._backgroundImage->GetColor(), Row(2)._lockedColor);
    EXPECT_EQ(Row(2)._levelWidgetRect->_backgroundImage->GetSprite()->Name, "menu_rank_locked");
    // Labels count from one while the rows count from zero.
    EXPECT_EQ(Row(0)._levelWidgetRect->_levelLabel->GetText(), "1");
    EXPECT_EQ(Row(2)._levelWidgetRect->_levelLabel->GetText(), "3");
}

TEST_F(TalentsTree, RowsAreLaidOutForTheScrollWidth) {
    Build();
    const float width = Controller()._scrollRect->GetSize().x;
    const UIBuildSizeConfigs sizes = UIBuildSizeConfigs::ForWidth(width);
    // Sizes scale with the scroll width from a base of 250 at 1440, and the checks below are
    // written in terms of T so they hold at any width.
    const float T = 250.0f * width / 1440.0f;
    EXPECT_FLOAT_EQ(sizes.TargetTalentWidgetSize.x, T);
    EXPECT_FLOAT_EQ(sizes.TargetLevelWidgetSize.x, 200.0f * width / 1440.0f);
    const float P = 0.5f * T;
    const float H = 1.25f * T;
    // A gap below the first talent and one after each of the three. At width 1440, T = 250 and P =
    // 125, so h = 125 + 3 * 375 = 1250.
    const float h = P + 3 * (T + P);
    EXPECT_FLOAT_EQ(Row(0)._thisWidgetRect->GetSizeDelta().y, h);
    for (int k = 0; k < 3; ++k) {
        const glm::vec2 place = Widget(0, k)._thisWidgetRect->GetAnchoredPosition();
        EXPECT_FLOAT_EQ(place.x, -H) << k;
        // Positions are measured from the row's middle, upwards from the bottom edge. At width
        // 1440 the three centres are at -375, 0 and 375.
        EXPECT_FLOAT_EQ(place.y, -h / 2 + P + T / 2 + static_cast<float>(k) * (T + P)) << k;
    }
    const glm::vec2 super = Row(0).SuperTalent()->_thisWidgetRect->GetAnchoredPosition();
    // Mirrors the talent column on the other side of the row, level with the last talent.
    EXPECT_FLOAT_EQ(super.x, H);
    EXPECT_FLOAT_EQ(super.y, Widget(0, 2)._thisWidgetRect->GetAnchoredPosition().y);
    const auto& links = Row(0).ConnectionsData();
    // Three talents have two links between them. Fatal, because both are indexed below.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_FLOAT_EQ(links[0].Connection->_thisWidgetRect->GetSizeDelta().y, T + P);
    EXPECT_FLOAT_EQ(links[1].Connection->_thisWidgetRect->GetSizeDelta().y, T);  // into the last talent
    // Spans the distance between the two columns, from -H to H.
    EXPECT_FLOAT_EQ(Row(0).SuperConnection()->_thisWidgetRect->GetSizeDelta().y, 2 * H);
    EXPECT_TRUE(Row(0).ConnectionToNextLevel());
    EXPECT_FALSE(Row(2).ConnectionToNextLevel());  // the last rank leads nowhere
    EXPECT_FALSE(Row(2).SuperTalent());
    // Rank 0 is at the bottom of the scroll and rank 1 right above it.
    EXPECT_FLOAT_EQ(Row(1)._thisWidgetRect->GetAnchoredPosition().y, h);
}

TEST_F(TalentsTree, BuyingEveryTalentOfARankFillsItsConnectionsAndOpensTheRankAbove) {
    Build();
    auto fill = [](const eng::Ref<TalentWidgetConnection>& c) { return c->_fillImage->GetFillAmount(); };
    EXPECT_EQ(fill(Row(0).ConnectionsData()[0].Connection), 0.0f);
    // Each round must see the pop-up closed before the next click, or that click would be refused
    // because of the open route.
    for (int k = 0; k < 3; ++k) {
        Click(Widget(0, k));
        world.Frames(20);
        ASSERT_TRUE(PopUp().GetGameObject().ActiveSelf()) << k;
        PressPrice(PopUp()._coinsButtonData);
        ASSERT_TRUE(WaitUntilClosed()) << k;
    }
    world.Frames(70);  // the fills run over a second
    EXPECT_EQ(world.Save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased, 3);
    EXPECT_EQ(world.Save.GetCoinsAmount(), 1000 - 100 - 150 - 200);
    // One write for each purchase, not one for each change inside it.
    EXPECT_EQ(world.Store->Saves, 3);
    EXPECT_FLOAT_EQ(fill(Row(0).ConnectionsData()[0].Connection), 1.0f);
    EXPECT_FLOAT_EQ(fill(Row(0).ConnectionsData()[1].Connection), 1.0f);
    EXPECT_FLOAT_EQ(fill(Row(0).SuperConnection()), 1.0f);
    // Filled although the super talent of rank 0 was not bought: the three plain talents are
    // enough to lead on to rank 1.
    EXPECT_FLOAT_EQ(fill(Row(0).ConnectionToNextLevel()), 1.0f);
    EXPECT_FLOAT_EQ(fill(Row(1).ConnectionsData()[0].Connection), 0.0f);
    EXPECT_EQ(Statuses(0), (std::vector<Status>{BOUGHT, BOUGHT, BOUGHT, READY}));
    EXPECT_EQ(Statuses(1)[0], READY);
}

TEST_F(TalentsTree, APurchaseSpendsCountsSavesOnceAndRefreshesBeforeTheClose) {
    Build();
    Click(Widget(0, 0));
    world.Frames(20);
    ASSERT_TRUE(PopUp().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(PopUp()._coinsButtonData));
    EXPECT_FALSE(Shown(PopUp()._crystalsButtonData));
    EXPECT_EQ(PopUp()._coinsButtonData.ButtonLabel->GetText(), "100");
    EXPECT_EQ(PopUp()._talentDescription->GetText(), "+10 HEALTH");
    EXPECT_EQ(PopUp()._coinsButtonData.Button->_buttonBackgroundImage->GetSprite()->Name,
              "menu_button_active");

    // No frame runs between this press and the checks that follow, so the purchase cannot depend
    // on the closing animation.
    PressPrice(PopUp()._coinsButtonData);
    // At once: counted, spent, written, no price any more, and the tree shows the next talent.
    EXPECT_EQ(world.Save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased, 1);
    EXPECT_EQ(world.Save.GetCoinsAmount(), 900);
    EXPECT_EQ(world.Store->Saves, 1);
    EXPECT_FALSE(Shown(PopUp()._coinsButtonData));
    EXPECT_EQ(Statuses(0)[1], READY);
    PressPrice(PopUp()._coinsButtonData);  // a late press during the closing buys nothing more
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_FALSE(PopUp().GetGameObject().ActiveSelf());
    EXPECT_EQ(world.Save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased, 1);
    EXPECT_EQ(world.Store->Saves, 1);
}

TEST_F(TalentsTree, ASuperTalentIsPricedInCrystalsAndBoughtByItsFlag) {
    // The super talent becomes ready once the rank's three talents are bought, so the record is
    // completed before the tree is built.
    world.Save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased = 3;
    Build();
    Click(*Row(0).SuperTalent());
    world.Frames(20);
    EXPECT_TRUE(Shown(PopUp()._crystalsButtonData));
    EXPECT_FALSE(Shown(PopUp()._coinsButtonData));
    EXPECT_EQ(PopUp()._crystalsButtonData.ButtonLabel->GetText(), "40");
    EXPECT_EQ(PopUp()._talentDescription->GetText(), "Barricade");
    PressPrice(PopUp()._crystalsButtonData);
    EXPECT_TRUE(world.Save.GetSaveDataForTalentLevel(0)->IsSUperTalentBought);
    // The super talent is kept in its flag and must not raise the count, which would go past the
    // three talents of the rank.
    EXPECT_EQ(world.Save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased, 3);
    EXPECT_EQ(world.Save.GetCrystalsAmount(), 60);
    EXPECT_EQ(world.Store->Saves, 1);
    EXPECT_EQ(Statuses(0)[3], BOUGHT);
}

TEST_F(TalentsTree, AnUnaffordablePriceShowsPassiveAndBuysNothing) {
    // Leaves 50 coins against a price of 100.
    world.Save.RemoveCoins(950);
    Build();
    Click(Widget(0, 0));
    world.Frames(20);
    EXPECT_EQ(PopUp()._coinsButtonData.Button->_buttonBackgroundImage->GetSprite()->Name,
              "menu_button_passive");
    // A refused price must leave the pop-up and its route open, so the player can still close it
    // or come back to it; the checks wait 30 frames to rule out a delayed close.
    PressPrice(PopUp()._coinsButtonData);
    world.Frames(30);
    EXPECT_TRUE(PopUp().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Controller().ActiveRoute());
    EXPECT_EQ(world.Save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased, 0);
    EXPECT_EQ(world.Save.GetCoinsAmount(), 50);
    EXPECT_EQ(world.Store->Saves, 0);
}

TEST_F(TalentsTree, ClicksOpenOnlyBuyableOrBoughtTalentsAndOneRouteAtATime) {
    // Makes talent 0 bought, talent 1 ready and talent 2 waiting, so one row offers each kind of
    // click this test needs.
    world.Save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased = 1;
    Build();
    Click(Widget(0, 2));  // not ready
    Click(Widget(1, 0));  // not ready either: rank 0 is not complete
    EXPECT_FALSE(Controller().ActiveRoute());

    Click(Widget(0, 0));  // bought: display only
    world.Frames(20);
    ASSERT_TRUE(Controller().ActiveRoute());
    EXPECT_FALSE(Shown(PopUp()._coinsButtonData));
    EXPECT_FALSE(Shown(PopUp()._crystalsButtonData));
    EXPECT_TRUE(PopUp()._closeButton->GetGameObject().ActiveSelf());
    // Kept to prove by identity that the later clicks neither replace nor restart the route.
    const auto first = Controller().ActiveRoute();

    eng::LogCapture log;
    Click(Widget(0, 1));  // buyable, but a route is open
    EXPECT_TRUE(log.Contains(eng::LogType::Warning,
                             "Warning! Try to start purchase talent route which is already started"));
    EXPECT_EQ(Controller().ActiveRoute(), first);

    PopUp()._closeButton->ThisButton()->OnClick.Invoke();
    Click(Widget(0, 1));  // refused during the closing too
    EXPECT_EQ(Controller().ActiveRoute(), first);
    ASSERT_TRUE(WaitUntilClosed());
    // Opening and closing without a purchase must not write the save.
    EXPECT_EQ(world.Store->Saves, 0);
}

TEST_F(TalentsTree, HidingTheTabClosesThePopUpAtOnceWithoutAPurchase) {
    Build();
    Click(Widget(0, 0));
    world.Frames(20);
    ASSERT_TRUE(PopUp().GetGameObject().ActiveSelf());
    // Unlike the close button, hiding ends the route inside the call: the checks follow without a
    // frame being run.
    tab->AnimateTab_Hide();
    EXPECT_FALSE(PopUp().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Controller().ActiveRoute());
    EXPECT_EQ(world.Save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased, 0);
    // A new route opens normally after the abort.
    tab->AnimateTab_Show();
    Click(Widget(0, 0));
    EXPECT_TRUE(Controller().ActiveRoute());
}

TEST_F(TalentsTree, TheIndicatorFollowsTheTreeAndThePurse) {
    Build();
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(indicator.empty());
    EXPECT_TRUE(indicator.back());  // talent 0 of rank 0 for 100 of 1000 coins
    world.Save.RemoveCoins(950);    // spent elsewhere in the menu
    // The test passes the news on itself after changing the purse. The 50 coins left do not cover
    // talent 0, and the super talent, though within the 100 crystals, is still waiting for its
    // rank.
    tab->HandleCurrenciesUpdated();
    EXPECT_FALSE(indicator.back());
    // Brings the purse to exactly 100, the price of talent 0, so an exact match has to count as
    // affordable.
    world.Save.AddCoinsAmount(50);  // a level's income
    tab->HandleCurrenciesUpdated();
    EXPECT_TRUE(indicator.back());
}
