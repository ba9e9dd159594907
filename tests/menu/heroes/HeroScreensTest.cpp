/*
 * Drives the hero tab, its hero list and its preview by invoking button events, then checks the
 * labels, the save in memory and the number of writes. The fixture builds the tab but leaves it
 * uninitialised, so a test first prepares the save and then calls Initialize or Open. From there a
 * card click changes the hero in the preview, and a preview button buys or selects that hero. The
 * catalogue and the save share one area container, and the catalogue's hero objects can be edited
 * in place between checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "menu/MenuCatalogue.h"
#include "menu/MenuScreensWorld.h"
#include "menu/heroes/CharacterSelectionTab.h"
#include "menu/heroes/CharacterSelectionTabTemplate.h"

namespace {

// The hero tab over the small catalogue: Archer (owned, selected), Ninja for 500 coins, Wizard for 60
// crystals; areas Forest and Winter (Winter opens once Forest is complete).
class HeroScreens : public ::testing::Test {
protected:
    // Initialize is left to each test because the widgets are filled from the save at that point.
    // The listener counts how often the tab announces a new hero model, so a test can catch a
    // missing or doubled announcement.
    void SetUp() override {
        tab = &CharacterSelectionTabTemplate::Build(world.Root(), world.Areas);
        tab->OnSelectedHeroModelChanghed.AddListener(eng::Delegate<>([this] { ++modelChanges; }));
    }
    HeroSelectionPopUp& PopUp() { return *tab->_heroSelectionPopUp; }
    SelectedHeroPreviewWidget& Preview() { return *PopUp()._selectedHeroPreview; }
    HeroTotalDisplayWidget& Display() { return *tab->_heroDisplayWidget; }
    // Opens the list through the display's button, as a player would. A failed ASSERT leaves just
    // this helper; the calling test goes on.
    void Open() {
        tab->Initialize();
        Display()._heroListButton->ThisButton()->OnClick.Invoke();
        ASSERT_TRUE(PopUp().GetGameObject().ActiveSelf());
    }
    // Finds a card by its hero rather than by position, and searches again on each call so that no
    // test holds on to an old card. Children without the card component are passed over, and a
    // missing hero throws, which fails the test.
    HeroPreviewCard& Card(HeroType type) {
        for (std::size_t i = 0; i < PopUp()._heroCardsWidget->_previewParent->ChildCount(); ++i) {
            auto* card = PopUp()
                             ._heroCardsWidget->_previewParent->GetChild(i)
                             ->GetGameObject()
                             .GetComponent<HeroPreviewCard>();
            if (card && card->ThisWidgetHero() == type) return *card;
        }
        throw std::runtime_error("no card");
    }
    // Only moves the preview to this hero; buying or selecting takes a further press on one of the
    // preview's buttons.
    void Show(HeroType type) { Card(type)._widgetButton->OnClick.Invoke(); }
    bool Active(const eng::Ref<CurrencyPriceButton>& b) { return b->GetGameObject().ActiveSelf(); }
    bool Active(const eng::Ref<BasicButton>& b) { return b->GetGameObject().ActiveSelf(); }
    // What the preview offers: "select", "buy", "cannot buy", the info table's text, or "" for nothing.
    std::string Offer() {
        // Collects each visible offer instead of stopping at the first, so two shown together give
        // a text like "select+buy" and fail the comparison.
        std::vector<std::string> shown;
        if (Active(Preview()._selectButton)) shown.push_back("select");
        if (Active(Preview()._purchaseButton_Active)) shown.push_back("buy");
        if (Active(Preview()._purchaseButton_Passive)) shown.push_back("cannot buy");
        if (Preview()._infoTableSoon->ActiveSelf()) shown.push_back(Preview()._infoTableText->GetText());
        std::string out;
        for (const auto& s : shown) out += (out.empty() ? "" : "+") + s;
        return out;
    }
    PlayerHeroSaveData& Hero() { return *world.Save.HeroSaveData(); }

    // Has to be declared before the catalogue, whose initialiser takes the area container from it.
    menutest::MenuScreensWorld world;
    menutest::MenuCatalogue catalogue{world.Areas};
    CharacterSelectionTab* tab = nullptr;
    int modelChanges = 0;
};

}  // namespace

TEST_F(HeroScreens, TheFreshSaveShowsTheBowAloneAndTheTotalsWithIt) {
    tab->Initialize();
    EXPECT_EQ(Display()._heroNameLabel->GetText(), "Archer");
    EXPECT_TRUE(Display()._weaponSLot->SlotData());
    EXPECT_EQ(Display()._weaponSLot->SlotData(), Hero().EquippedUniversal_Weapon);  // the record itself
    EXPECT_TRUE(Display()._weaponSLot->_slotIcon_Correct->GetGameObject().ActiveSelf());
    // The default icon and the item icon must be opposites: an empty slot shows the first and
    // hides the second.
    for (auto* slot : {&Display()._armourSlot, &Display()._amuletSlot, &Display()._bootsSlot}) {
        EXPECT_FALSE((*slot)->SlotData());
        EXPECT_TRUE((*slot)->_slotIcon_Default->ActiveSelf());
        EXPECT_FALSE((*slot)->_slotIcon_Correct->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Display()._statsWidget->_heroHealthLabel->GetText(), "100");
    EXPECT_EQ(Display()._statsWidget->_heroDamageLabel->GetText(), "14");  // 10 and the bow's 4
    // Capturing starts just before the click, so the message found below comes from the click and
    // not from setting up the tab.
    eng::LogCapture log;
    Display()._armourSlot->_thisSlotButton->ThisButton()->OnClick.Invoke();
    EXPECT_FALSE(tab->_itemUpgradePopUp->GetGameObject().ActiveSelf());
    bool logged = false;
    for (const auto& entry : log.Entries())
        logged |= entry.Message.find("CLICK ON EMPTY UNIVERSAL-ITEM-SLOT") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(HeroScreens, ScrollWidgetsShowTheirCountsAndABadgeAboveOne) {
    // The three amounts sit around the badge's limit: 1 shows no badge, 3 does, and a type with 0
    // left still keeps its widget.
    Hero().ScrollsInPocket.Add(ScrollType::WeaponScroll, 1);
    Hero().ScrollsInPocket.Add(ScrollType::ArmourScroll, 3);
    Hero().ScrollsInPocket.Add(ScrollType::BootsScroll, 0);  // spent down to nothing
    tab->Initialize();
    eng::Transform& grid = *tab->_inventoryWidget->_materialsParent;
    // Stops the test if a widget is missing, since the loop below reads the children by index.
    ASSERT_EQ(grid.ChildCount(), 3u);
    struct Case {
        ScrollType Type;
        const char* Text;
        bool Badge;
    };
    const Case cases[] = {{ScrollType::WeaponScroll, "x1", false},
                          {ScrollType::ArmourScroll, "x3", true},
                          {ScrollType::BootsScroll, "x0", false}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* widget = grid.GetChild(i)->GetGameObject().GetComponent<MaterialItemWidget>();
        EXPECT_EQ(widget->ScrollType(), cases[i].Type) << i;  // in the map's order
        EXPECT_EQ(widget->_amountLabel->GetText(), cases[i].Text) << i;
        EXPECT_EQ(widget->_amountBackground->ActiveSelf(), cases[i].Badge) << i;
    }
}

TEST_F(HeroScreens, ThePreviewOffersWhatTheHerosStateAllows) {
    struct Case {
        const char* What;
        bool Limited;
        bool Available;
        bool Owned;
        bool Selected;
        int Coins;
        std::string Offer;
    };
    // The rows also fix which state wins. Ownership hides the purchase buttons, 500 coins are just
    // enough where 499 are not, and "Soon" takes the place of the area message when both would
    // apply.
    const std::vector<Case> cases = {
        {"owned and selected", false, true, true, true, 0, ""},
        {"owned, another selected", false, true, true, false, 0, "select"},
        {"for sale, affordable", false, true, false, false, 500, "buy"},
        {"for sale, too dear", false, true, false, false, 499, "cannot buy"},
        {"not available", false, false, false, false, 500, "Soon"},
        {"area not unlocked", true, true, false, false, 500, "Complete Winter"},
        {"area limited and not available", true, false, false, false, 500, "Soon"},
    };
    tab->Initialize();
    // A reference to the catalogue's own object, so the flags set in the loop reach the preview
    // without installing the catalogue again.
    HeroDataConfig& ninja = *catalogue.Heroes->AvailableHeroes[1];
    // Index 1 is Winter, which is not complete in this save; hence the text "Complete Winter" in
    // the row limited by area.
    ninja.CompleteAreaIndexToUnlock = 1;
    for (const Case& c : cases) {
        ninja.IsLimitByAreaProgress = c.Limited;
        ninja.IsAvailable = c.Available;
        // The save carries over from row to row, and the first two rows both own Ninja, so it is
        // added only when absent.
        if (c.Owned && !Hero().PurchasedHeroes.Contains(HeroType::Ninja))
            Hero().PurchasedHeroes.Add(HeroType::Ninja);
        if (!c.Owned) Hero().PurchasedHeroes.Remove(HeroType::Ninja);
        Hero().HeroType = c.Selected ? HeroType::Ninja : HeroType::Archer;
        world.SetCoins(c.Coins);
        // Takes the hero to show and the hero now selected, and is called directly so each row
        // needs no clicks.
        Preview().Initialize(HeroType::Ninja, Hero().HeroType);
        EXPECT_EQ(Offer(), c.Offer) << c.What;
    }
}

TEST_F(HeroScreens, ABoughtHeroIsPaidOwnedSelectedAndWrittenOnce) {
    // The world starts with an empty purse, so paying 500 out of 700 leaves the 200 checked below.
    world.Save.AddCoinsAmount(700);
    Open();
    Show(HeroType::Ninja);
    EXPECT_EQ(PopUp().DisplayHero(), HeroType::Ninja);
    EXPECT_EQ(Preview()._heroName->GetText(), "Ninja");
    EXPECT_EQ(Preview()._purchaseButton_Active->_currencyLabel->GetText(), "500");
    ASSERT_TRUE(Active(Preview()._purchaseButton_Active));
    Preview()._purchaseButton_Active->ThisButton()->OnClick.Invoke();
    EXPECT_EQ(world.Save.GetCoinsAmount(), 200);
    EXPECT_TRUE(Hero().PurchasedHeroes.Contains(HeroType::Ninja));
    EXPECT_EQ(Hero().HeroType, HeroType::Ninja);
    // Payment, ownership and selection have to reach the store in a single write, not one write
    // for each change.
    EXPECT_EQ(world.Store->Saves, 1);
    EXPECT_EQ(modelChanges, 1);
    EXPECT_EQ(Display()._heroNameLabel->GetText(), "Ninja");
    EXPECT_EQ(Offer(), "");  // the selected hero offers nothing more
    // The card is looked up again after the purchase and must no longer show its lock.
    EXPECT_FALSE(Card(HeroType::Ninja)._lockedOverlay->ActiveSelf());
}

TEST_F(HeroScreens, ChoosingAnOwnedHeroSelectsItAndTheModelFollows) {
    // Ownership is set before the list opens, so the Wizard's card starts unlocked while Ninja's
    // stays locked.
    Hero().PurchasedHeroes.Add(HeroType::Wizard);
    Open();
    EXPECT_TRUE(Card(HeroType::Ninja)._lockedOverlay->ActiveSelf());
    // The price label is filled in even on the card of a hero already owned.
    EXPECT_EQ(Card(HeroType::Wizard)._unlockCurrencyPriceLabel->GetText(), "60");
    EXPECT_FALSE(Card(HeroType::Wizard)._lockedOverlay->ActiveSelf());
    Show(HeroType::Wizard);
    ASSERT_TRUE(Active(Preview()._selectButton));
    Preview()._selectButton->ThisButton()->OnClick.Invoke();
    EXPECT_EQ(Hero().HeroType, HeroType::Wizard);
    // Counts from the start of the test, so opening the list and previewing the Wizard must not
    // have announced a model; the select press alone does.
    EXPECT_EQ(modelChanges, 1);
    EXPECT_EQ(Display()._heroNameLabel->GetText(), "Wizard");
    PopUp()._returnButton->ThisButton()->OnClick.Invoke();
    EXPECT_FALSE(PopUp().GetGameObject().ActiveSelf());
}

TEST_F(HeroScreens, TheHighlightedCardAndThePassiveButtonDoNothing) {
    // Ten coins against Ninja's price of 500 bring up the passive purchase button.
    world.Save.AddCoinsAmount(10);
    Open();
    eng::LogCapture log;
    Show(HeroType::Archer);  // already highlighted
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "[###] SKIP CLICK ON SAME SELECTED WIDGET"));
    // Compares addresses: the ignored click must leave the very same card highlighted.
    EXPECT_EQ(PopUp()._heroCardsWidget->SelectedWidget(), &Card(HeroType::Archer));
    Show(HeroType::Ninja);
    EXPECT_TRUE(Card(HeroType::Ninja)._selectedOutline->ActiveSelf());
    EXPECT_FALSE(Card(HeroType::Archer)._selectedOutline->ActiveSelf());
    ASSERT_TRUE(Active(Preview()._purchaseButton_Passive));
    // The press must leave coins, ownership and the write count untouched.
    Preview()._purchaseButton_Passive->ThisButton()->OnClick.Invoke();
    EXPECT_EQ(world.Save.GetCoinsAmount(), 10);
    EXPECT_FALSE(Hero().PurchasedHeroes.Contains(HeroType::Ninja));
    EXPECT_EQ(world.Store->Saves, 0);
    // Hiding the tab has to take the open hero list with it, though the list's own return button
    // was not pressed.
    tab->AnimateTab_Hide();
    EXPECT_FALSE(PopUp().GetGameObject().ActiveSelf());
}
