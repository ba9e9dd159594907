/*
 * Checks the item pop-up of the hero tab: upgrading, equipping and removing items, the prices and
 * levels it shows, and its ability rows. Tests put items, scrolls and coins into the save,
 * initialise the tab, open the pop-up from a worn slot or a pocket, and invoke its buttons.
 * Results are read both from the save, where items are compared as short texts, and from the
 * labels. The pop-up closes over several frames, so a test that opens it again first waits for
 * Closes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "menu/MenuCatalogue.h"
#include "menu/MenuScreensWorld.h"
#include "menu/heroes/CharacterSelectionTab.h"
#include "menu/heroes/CharacterSelectionTabTemplate.h"
#include "menu/inventory/ItemAbilityDisplayWidget.h"

using item_fixtures::Ability;
using item_fixtures::Owned;

namespace {

// Turns each item into text such as "Bow/Uncommon/2" and keeps the list's order, so one comparison
// covers content and order and a failure is easy to read. It dereferences each entry, so the list
// must hold no null.
std::vector<std::string> Records(const eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>>& list) {
    std::vector<std::string> out;
    for (const auto& item : list)
        out.push_back(eng::EnumToString(item->ItemType) + "/" + eng::EnumToString(item->RarityType) + "/" +
                      std::to_string(item->Level));
    return out;
}

// Uses the same text form for a single item but accepts null, giving "empty" for a slot with
// nothing in it.
std::string Record(const std::shared_ptr<UniversalItemInPocket>& item) {
    return item ? eng::EnumToString(item->ItemType) + "/" + eng::EnumToString(item->RarityType) + "/" +
                      std::to_string(item->Level)
                : "empty";
}

// The hero tab over the small catalogue with 1000 coins; a bow upgrade costs 100 coins and 2 weapon scrolls.
class ItemPopUp : public ::testing::Test {
public:
    // The purse starts at 0, so this makes exactly 1000 coins. The tab stays uninitialised until a
    // test has prepared its items.
    void SetUp() override {
        world.Save.AddCoinsAmount(1000);
        tab = &CharacterSelectionTabTemplate::Build(world.Root(), world.Areas);
    }
    PlayerHeroSaveData& Hero() { return *world.Save.HeroSaveData(); }
    ItemUpgradePopUp& PopUp() { return *tab->_itemUpgradePopUp; }
    // Looks the widget up by position on each call instead of keeping it, because the grid changes
    // with the save's pockets.
    UniversalItemWIdget& Pocket(std::size_t i) {
        return *tab->_inventoryWidget->_itemsInPocketParent->GetChild(i)
                    ->GetGameObject()
                    .GetComponent<UniversalItemWIdget>();
    }
    // Runs 20 frames after the click so that the pop-up has time to open before the next press.
    void OpenPocket(std::size_t i) {
        Pocket(i)._widgetButton->ThisButton()->OnClick.Invoke();
        world.Frames(20);
    }
    void OpenSlot(UniversalItemSlot& slot) {
        slot._thisSlotButton->ThisButton()->OnClick.Invoke();
        world.Frames(20);
    }
    // Invokes the event directly without looking at visibility, so a test can also press a button
    // while the pop-up is closing. Use Shown to check what the player sees.
    void Press(const eng::Ref<BasicButton>& button) { button->ThisButton()->OnClick.Invoke(); }
    bool Shown(const eng::Ref<BasicButton>& button) { return button->GetGameObject().ActiveSelf(); }
    // Runs frames until the pop-up is inactive, for at most 120 frames, and reports false if it is
    // still open by then.
    bool Closes() {
        return world.Ui.RunUntil([&] { return !PopUp().GetGameObject().ActiveSelf(); }, 120) > 0;
    }

    // Declared before the catalogue, which is built from this world's area container.
    menutest::MenuScreensWorld world;
    menutest::MenuCatalogue catalogue{world.Areas};
    CharacterSelectionTab* tab = nullptr;
};

}  // namespace

TEST_F(ItemPopUp, EachActionChangesTheSaveAsItShouldAndWritesItOnce) {
    struct Case {
        const char* What;
        int Scrolls;
        // The actions are plain lambdas, not members of the fixture, so they receive it as an
        // argument and need its members to be public.
        std::function<void(ItemPopUp&)> Act;
        std::string Weapon;
        std::vector<std::string> Pockets;
        int Coins, ScrollsLeft, Saves;
    };
    const std::vector<Case> cases = {
        {"too few scrolls: the upgrade spends nothing",
         1,
         [](ItemPopUp& t) {
             // One scroll against the two required: the passive price must show although the 1000
             // coins would be enough.
             t.OpenSlot(*t.tab->_heroDisplayWidget->_weaponSLot);
             EXPECT_TRUE(t.Shown(t.PopUp()._priceButton_Passive));
             EXPECT_FALSE(t.Shown(t.PopUp()._priceButton_Active));
             EXPECT_EQ(t.PopUp()._requiredScrollWidget->_scrollAmountLabel->GetText(),
                       "<color=red>1</color>/<color=white>2</color>");
             t.PopUp().OnUpgradeClick.Invoke();  // even reached, the route refuses
         },
         "Bow/Common/0",
         {"Armour/Rare/1", "Bow/Uncommon/2"},
         1000,
         1,
         0},
        {"upgrade in the slot",
         5,
         [](ItemPopUp& t) {
             // The worn bow is at level 0, so the price is 100 coins and 2 scrolls: 1000 goes to
             // 900, 5 to 3, and the level rises to 1.
             t.OpenSlot(*t.tab->_heroDisplayWidget->_weaponSLot);
             t.Press(t.PopUp()._priceButton_Active);
         },
         "Bow/Common/1",
         {"Armour/Rare/1", "Bow/Uncommon/2"},
         900,
         3,
         1},
        {"upgrade in the pocket moves it to the end",
         9,
         [](ItemPopUp& t) {
             t.OpenPocket(1);  // the uncommon bow at level 2: 100 x 1.5 x 2 coins, 2 x 2 x 2 scrolls
             // Takes 300 coins and 8 scrolls, which leaves 700 coins and 1 scroll, while the worn
             // bow stays as it was.
             t.Press(t.PopUp()._priceButton_Active);
         },
         "Bow/Common/0",
         {"Armour/Rare/1", "Bow/Uncommon/3"},
         700,
         1,
         1},
        {"equip into a filled slot",
         0,
         [](ItemPopUp& t) {
             // Pocket 1 holds the uncommon bow. It changes places with the worn one, which ends up
             // last in the pockets, and no coins or scrolls are spent.
             t.OpenPocket(1);
             t.Press(t.PopUp()._equipButton);
         },
         "Bow/Uncommon/2",
         {"Armour/Rare/1", "Bow/Common/0"},
         1000,
         0,
         1},
        {"remove",
         0,
         [](ItemPopUp& t) {
             // The slot becomes null and its bow is appended behind the two items already in the
             // pockets.
             t.OpenSlot(*t.tab->_heroDisplayWidget->_weaponSLot);
             t.Press(t.PopUp()._removeItemButton);
         },
         "empty",
         {"Armour/Rare/1", "Bow/Uncommon/2", "Bow/Common/0"},
         1000,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case sets up the whole state again, since the save, the tab and the store are
        // shared by all cases and the last action changed them.
        Hero().EquippedUniversal_Weapon = Owned(ItemType::Bow, RarityType::Common, 0);
        Hero().ItemsInPockets.Clear();
        Hero().ItemsInPockets.Add(Owned(ItemType::Armour, RarityType::Rare, 1));
        Hero().ItemsInPockets.Add(Owned(ItemType::Bow, RarityType::Uncommon, 2));
        Hero().ScrollsInPocket.Clear();
        // Added on a cleared map, so the case's number is the full amount and not an addition to
        // what was left.
        Hero().ScrollsInPocket.Add(ScrollType::WeaponScroll, c.Scrolls);
        world.SetCoins(1000);
        // Reset after the preparation, so the count covers initialising the tab and the action
        // itself.
        world.Store->Saves = 0;
        // Fills the tab from the save just prepared; before this its widgets still show the
        // previous case.
        tab->Initialize();
        c.Act(*this);
        EXPECT_EQ(Record(Hero().EquippedUniversal_Weapon), c.Weapon);
        EXPECT_EQ(Records(Hero().ItemsInPockets), c.Pockets);
        EXPECT_EQ(world.Save.GetCoinsAmount(), c.Coins);
        EXPECT_EQ(world.Save.GetAmountOfScrollsInPocket(ScrollType::WeaponScroll), c.ScrollsLeft);
        EXPECT_EQ(world.Store->Saves, c.Saves);
        // The grids always show the save as it stands.
        EXPECT_EQ(tab->_inventoryWidget->_itemsInPocketParent->ChildCount(), c.Pockets.size());
        // The upgrade cases leave the pop-up open while equip and remove close it by themselves,
        // so each case asks for closing and waits, and the next one starts with it closed.
        PopUp().TriggerCloseButtonClick.Invoke();
        ASSERT_TRUE(Closes());
    }
}

TEST_F(ItemPopUp, AnUpgradeKeepsThePopUpOpenOnTheNewLevelAndRefreshesTheTab) {
    // Three scrolls pay for the first upgrade and leave one, too few for the second.
    Hero().ScrollsInPocket.Add(ScrollType::WeaponScroll, 3);
    tab->Initialize();
    OpenSlot(*tab->_heroDisplayWidget->_weaponSLot);
    EXPECT_EQ(PopUp()._itemLevel_fullText->GetText(), "Level 0/10");
    EXPECT_EQ(PopUp()._itemLevel_pinText->GetText(), "0");
    EXPECT_EQ(PopUp()._statValue->GetText(), "4");
    // The label's text ends with a space, which the comparison has to include.
    EXPECT_EQ(PopUp()._requiredCurrencyWidget->_currencyLabel->GetText(), "100 ");
    EXPECT_EQ(PopUp()._requiredCurrencyWidget->_currencyLabel->GetColor(),
              CurrencyRequiredForUpgradeWidget::ENOUGH);
    // An item opened from its slot can be removed but not equipped; one opened from a pocket has
    // it the other way round.
    EXPECT_TRUE(Shown(PopUp()._removeItemButton));
    EXPECT_FALSE(Shown(PopUp()._equipButton));
    Press(PopUp()._priceButton_Active);
    world.Frames(5);
    EXPECT_TRUE(PopUp().GetGameObject().ActiveSelf());
    EXPECT_EQ(PopUp()._itemLevel_fullText->GetText(), "Level 1/10");
    EXPECT_EQ(PopUp()._statValue->GetText(), "6");  // 4 x 1.5 x 1
    // The next level asks 150 coins and 4 scrolls; one scroll is left.
    EXPECT_EQ(PopUp()._requiredCurrencyWidget->_currencyLabel->GetText(), "150 ");
    EXPECT_EQ(PopUp()._requiredScrollWidget->_scrollAmountLabel->GetText(),
              "<color=red>1</color>/<color=white>4</color>");
    EXPECT_TRUE(Shown(PopUp()._priceButton_Passive));
    // The hero's 10 and the upgraded bow's 6 make 16: the tab behind the pop-up has to follow
    // without being initialised again.
    EXPECT_EQ(tab->_heroDisplayWidget->_statsWidget->_heroDamageLabel->GetText(), "16");
    EXPECT_EQ(tab->_heroDisplayWidget->_weaponSLot->_levelLabel->GetText(), "1");
}

TEST_F(ItemPopUp, AtTheLastLevelOnlyThePassivePriceShows) {
    // Writes through the weapon a new save already carries, so it would crash if that slot started
    // empty. Level 10 is the last one, as the "10/10" below shows.
    Hero().EquippedUniversal_Weapon->Level = 10;
    Hero().ScrollsInPocket.Add(ScrollType::WeaponScroll, 99);
    tab->Initialize();
    OpenSlot(*tab->_heroDisplayWidget->_weaponSLot);
    EXPECT_EQ(PopUp()._itemLevel_fullText->GetText(), "Level 10/10");
    EXPECT_TRUE(Shown(PopUp()._priceButton_Passive));
    EXPECT_FALSE(Shown(PopUp()._priceButton_Active));
}

TEST_F(ItemPopUp, EquippingIntoAnEmptySlotAppendsNothingAndTheTotalsFollow) {
    Hero().ItemsInPockets.Add(Owned(ItemType::Armour, RarityType::Common, 0));
    tab->Initialize();
    EXPECT_EQ(tab->_heroDisplayWidget->_statsWidget->_heroHealthLabel->GetText(), "100");
    // Keeps the pointer itself, so the checks below can tell the same record from an equal copy.
    const auto record = Hero().ItemsInPockets[0];
    OpenPocket(0);
    EXPECT_TRUE(Shown(PopUp()._equipButton));
    EXPECT_FALSE(Shown(PopUp()._removeItemButton));
    Press(PopUp()._equipButton);
    EXPECT_EQ(Hero().EquippedUniversal_Armour, record);  // the pocket record itself
    EXPECT_EQ(Hero().ItemsInPockets.Count(), 0);
    // The Archer's 100 and the common armour's 20 at level 0.
    EXPECT_EQ(tab->_heroDisplayWidget->_statsWidget->_heroHealthLabel->GetText(), "120");
    // The slot is opened next, so the closing started by the equip has to end first.
    ASSERT_TRUE(Closes());

    OpenSlot(*tab->_heroDisplayWidget->_armourSlot);
    Press(PopUp()._removeItemButton);
    EXPECT_FALSE(Hero().EquippedUniversal_Armour);
    EXPECT_EQ(Records(Hero().ItemsInPockets), std::vector<std::string>{"Armour/Common/0"});
    EXPECT_NE(Hero().ItemsInPockets[0], record);  // a copy goes back to the pockets
    EXPECT_EQ(tab->_heroDisplayWidget->_statsWidget->_heroHealthLabel->GetText(), "100");
}

TEST_F(ItemPopUp, PressesWhileThePopUpClosesChangeNothingMore) {
    Hero().ItemsInPockets.Add(Owned(ItemType::Bow, RarityType::Uncommon, 0));
    // Twenty scrolls and 1000 coins would pay for an upgrade, so unchanged coins at the end show
    // that the press was ignored and not merely too dear.
    Hero().ScrollsInPocket.Add(ScrollType::WeaponScroll, 20);
    tab->Initialize();
    OpenPocket(0);
    Press(PopUp()._equipButton);
    // The buttons are still there while the pop-up shrinks: a second equip or an upgrade would copy the item.
    Press(PopUp()._equipButton);
    // No frames run between these presses, so they all fall within the closing started by the
    // first equip.
    Press(PopUp()._priceButton_Active);
    EXPECT_EQ(Record(Hero().EquippedUniversal_Weapon), "Bow/Uncommon/0");
    EXPECT_EQ(Records(Hero().ItemsInPockets), std::vector<std::string>{"Bow/Common/0"});
    // The single write belongs to the first equip; the two later presses must not add another.
    EXPECT_EQ(world.Store->Saves, 1);
    EXPECT_EQ(world.Save.GetCoinsAmount(), 1000);
    ASSERT_TRUE(Closes());
}

TEST_F(ItemPopUp, IncomeTextsShowTheAddedValueOrTheTruncatedPercent) {
    struct Case {
        bool Multiply;
        float Modifier;
        const char* Text;
    };
    // A multiplier shows its distance from 1 in percent: 1.25 gives 0.25, so "+25%", and exactly 1
    // gives "0%" without a sign. An added value is shown as it is, with a plus sign and no
    // needless decimals.
    const Case cases[] = {{true, 1.25f, "+25%"},
                          {true, 0.5f, "-50%"},
                          {true, 1.0f, "0%"},
                          {false, 10.0f, "+10"},
                          {false, 2.5f, "+2.5"},
                          // 0.8 in single precision is a hair above it: the excess truncates to -19.
                          {true, 0.8f, "-19%"}};
    for (const Case& c : cases) {
        const auto ability = Ability(ItemAbilityType::HealthIncrease, c.Multiply, c.Modifier);
        // Works out the income at level 0 and Common and formats it directly, so this test needs
        // no open pop-up.
        const ResultItemInfo income = ability->UniversalItemAbility->TESTER(0, RarityType::Common);
        EXPECT_EQ(ItemAbilityDisplayWidget::FormatIncome(income), c.Text) << c.Modifier;
    }
}

TEST_F(ItemPopUp, AbilityRowsShowLockedAbilitiesGreyAndNoMoreThanTheRows) {
    // Replaces the abilities on the kind that the helper already holds, so the tab sees them
    // without a new Install. The worn bow is Uncommon, which leaves the first ability, from Rare
    // on, locked.
    catalogue.Bow->Abilities = {Ability(ItemAbilityType::HealthIncrease, true, 1.2f, RarityType::Rare),
                                Ability(ItemAbilityType::None, true, 2.0f),
                                Ability(ItemAbilityType::RunSpeed, false, 0.5f, RarityType::Common),
                                Ability(ItemAbilityType::AdditionalMoney, true, 1.1f),
                                Ability(ItemAbilityType::ReloadTime, true, 0.9f)};
    Hero().EquippedUniversal_Weapon = Owned(ItemType::Bow, RarityType::Uncommon, 0);
    tab->Initialize();
    OpenSlot(*tab->_heroDisplayWidget->_weaponSLot);
    const auto& rows = PopUp()._abilitiesWidget->_abilitiesWidgets;
    // Of the five abilities one is None, which leaves four for three rows, so ReloadTime is
    // dropped. The ASSERT guards the indexing below.
    ASSERT_EQ(rows.size(), 3u);
    const ItemAbilityDisplayWidget& locked = *rows[0];
    EXPECT_TRUE(locked._contentContainer->ActiveSelf());
    EXPECT_EQ(locked._itemAbilityNameLabel->GetText(), "HealthIncrease");
    EXPECT_EQ(locked._itemAbilityNameLabel->GetColor(), ItemAbilityDisplayWidget::NAME_LOCKED);
    EXPECT_TRUE(locked._lockIconOnRarity->ActiveSelf());
    EXPECT_EQ(locked._incomeLabel->GetText(), "+20%");                 // the value it would give
    EXPECT_EQ(rows[1]->_itemAbilityNameLabel->GetText(), "RunSpeed");  // the None entry is skipped
    // This ability starts at Common, below the bow's Uncommon, and is therefore open.
    EXPECT_FALSE(rows[1]->_lockIconOnRarity->ActiveSelf());
    EXPECT_EQ(rows[1]->_incomeLabel->GetText(), "+0.5");
    EXPECT_EQ(rows[2]->_itemAbilityNameLabel->GetText(), "AdditionalMoney");  // the fourth is not shown
}

// A locked ability reads what it gives from its first rarity on (at the item's level), not the nothing it
// gives at the item's own rarity, whether or not the kind lists that rarity at all; an open one reads its
// own rarity's value.
TEST_F(ItemPopUp, LockedAbilitiesShowTheValueOfTheirFirstRarity) {
    struct Case {
        RarityType ItemRarity;
        RarityType From;
        bool ListsCommon;
        const char* Text;
    };
    // Modifiers by rarity: Common 1, Uncommon 1.25, Rare 1.5, Epic 1.75.
    const Case cases[] = {{RarityType::Common, RarityType::Rare, true, "+50%"},
                          {RarityType::Common, RarityType::Rare, false, "+50%"},
                          {RarityType::Uncommon, RarityType::Rare, true, "+50%"},
                          {RarityType::Common, RarityType::Uncommon, true, "+25%"},
                          {RarityType::Uncommon, RarityType::Uncommon, true, "+25%"}};
    for (const Case& c : cases) {
        auto ability = Ability(ItemAbilityType::HealthIncrease, true, 1.0f, c.From);
        auto& multiplyers = ability->UniversalItemAbility->ModifierData->Multiplyers;
        const float modifiers[] = {1.0f, 1.25f, 1.5f, 1.75f};
        // Indexes the four modifiers by position, so the ability must hold no more than four
        // entries, in rising order of rarity.
        for (std::size_t i = 0; i < multiplyers.size(); ++i) multiplyers[i]->Modifier = modifiers[i];
        // Drops the first entry, which is Common. The item is Common in that case, so its own
        // rarity has no entry at all and the value has to come from Rare.
        if (!c.ListsCommon) multiplyers.erase(multiplyers.begin());
        // Also removes the previous case's ability, so row 0 belongs to the case at hand.
        catalogue.Bow->Abilities = {ability};
        Hero().EquippedUniversal_Weapon = Owned(ItemType::Bow, c.ItemRarity, 0);
        tab->Initialize();
        OpenSlot(*tab->_heroDisplayWidget->_weaponSLot);
        const ItemAbilityDisplayWidget& row = *PopUp()._abilitiesWidget->_abilitiesWidgets[0];
        // Names the case in a failure, for example "Common item, from Rare, no Common entry".
        const std::string what = eng::EnumToString(c.ItemRarity) + " item, from " +
                                 eng::EnumToString(c.From) + (c.ListsCommon ? "" : ", no Common entry");
        EXPECT_EQ(row._incomeLabel->GetText(), c.Text) << what;
        // Relies on the enum rising with rarity: Common is below Rare and so locked, while an
        // Uncommon item with an ability from Uncommon on is open.
        EXPECT_EQ(row._lockIconOnRarity->ActiveSelf(), c.ItemRarity < c.From) << what;
        // Closes the pop-up and waits, so the next turn opens it anew with its own item instead of
        // clicking behind an open one.
        Press(PopUp()._closeButton);
        ASSERT_TRUE(Closes());
    }
}
