/*
 * Checks the menu's top bar as a whole: a panel is built on a canvas, given a list of ranks and
 * initialized, and its labels are compared with the save. Visit does this building, so a test that
 * needs another saved rank sets it before the call. Currencies are changed afterwards through the
 * save, which covers the path from the save's notification to the labels and the panel's own
 * event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/talents/TalentsXP_LevelConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "frame/save/TalentsXP_SaveDatar.h"
#include "frame/widgets/BasicButton.h"
#include "menu/MenuSaveWorld.h"
#include "menu/topbar/CurrencyWidget.h"
#include "menu/topbar/TalentsXP_Widget.h"
#include "menu/topbar/TopMenuPanel.h"
#include "menu/topbar/TopMenuPanelTemplate.h"
#include "support/UiTestApp.h"

namespace {

// Matches a part of a message, so callers can pass a fixed fragment without knowing the text
// logged around it.
bool Logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.Message.find(text) != std::string::npos) return true;
    return false;
}

// The order of the list is the rank order, counted from zero: with {10, 25, 60}, saved level 1
// needs 25 points.
std::shared_ptr<TalentsXP_ConfigsContainer> Ranks(std::initializer_list<int> maxXp) {
    auto ranks = std::make_shared<TalentsXP_ConfigsContainer>();
    for (int xp : maxXp) {
        auto rank = std::make_shared<TalentsXP_LevelConfig>();
        rank->MaxXPToReach = xp;
        ranks->_availableXPLevelConfigs.push_back(rank);
    }
    return ranks;
}

class TopBar : public ::testing::Test {
protected:
    // A top bar as one visit of the menu builds it.
    TopMenuPanel* Visit(std::shared_ptr<TalentsXP_ConfigsContainer> ranks) {
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Bars", 20);
        TopMenuPanel* panel = TopMenuPanelTemplate::Build(canvas->GetRectTransform());
        // The ranks go in before Initialize, because the rank widget is already filled when Visit
        // returns.
        panel->_talentsConfig = std::move(ranks);
        panel->Initialize();
        return panel;
    }
    static std::string Coins(TopMenuPanel& panel) {
        return panel._coinsCurrencyWidget->_currencyAmountLabel->GetText();
    }
    static std::string Crystals(TopMenuPanel& panel) {
        return panel._crystalsCurrencyWidget->_currencyAmountLabel->GetText();
    }

    uitest::UiTestApp ui;
    menutest::MenuSaveWorld world{{{{3}}}};
};

}  // namespace

TEST_F(TopBar, ShowsTheSavedRankAndCurrenciesAndFollowsChanges) {
    world.Save->GetPlayerTalentsXPSaveData()->TalentsXP_Level = 1;
    world.Save->GetPlayerTalentsXPSaveData()->TalentsXP_Points = 7;
    TopMenuPanel* panel = Visit(Ranks({10, 25, 60}));
    TalentsXP_Widget& rank = *panel->_talentsXP_widget;
    EXPECT_EQ(rank._talentsXP_Level_Label->GetText(), "2") << "ranks read one-based";
    EXPECT_EQ(rank._talentsXP_Status->GetText(), "7/25");
    // The bar works in raw points, 7 out of a maximum of 25, rather than in a fraction from 0 to
    // 1.
    EXPECT_FLOAT_EQ(rank._talentsXP_ProgressBar->MaxValue, 25.0f);
    EXPECT_FLOAT_EQ(rank._talentsXP_ProgressBar->GetValue(), 7.0f);
    EXPECT_EQ(Coins(*panel), "100 ");
    EXPECT_EQ(Crystals(*panel), "0");
    int refreshes = 0;
    panel->OnCurrencyAmountsUpdated.AddListener([&] { ++refreshes; });
    world.Save->AddCoinsAmount(1400);
    world.Save->AddCrystalsAmount(7);
    // The save starts with 100 coins and no crystals, so 100 + 1400 = 1500 reads 1.5K, and 7 has
    // the space that follows a non-zero amount without a suffix.
    EXPECT_EQ(Coins(*panel), "1.5K");
    EXPECT_EQ(Crystals(*panel), "7 ");
    EXPECT_EQ(refreshes, 2);
}

TEST_F(TopBar, EveryVisitLeavesOneCurrencyListener) {
    TopMenuPanel* first = Visit(Ranks({10}));
    eng::Object::Destroy(&first->GetGameObject());
    ui.App.RunFrame();
    // This second panel is left alive when the third is built, so the single listener expected
    // below holds after both a destroyed and a surviving predecessor.
    Visit(Ranks({10}));
    TopMenuPanel* third = Visit(Ranks({10}));
    EXPECT_EQ(world.Save->OnCurrenciesUpdated().ListenerCount(), 1u);
    int refreshes = 0;
    third->OnCurrencyAmountsUpdated.AddListener([&] { ++refreshes; });
    world.Save->AddCoinsAmount(5);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Coins(*third), "105 ");
}

TEST_F(TopBar, ARankWithoutConfigurationLeavesTheWidgetAndTheRestStarts) {
    // Level 5 lies past the end of a list with one rank.
    world.Save->GetPlayerTalentsXPSaveData()->TalentsXP_Level = 5;
    eng::LogCapture log;
    TopMenuPanel* panel = Visit(Ranks({10}));
    EXPECT_TRUE(Logged(log, "NO CONFIG FOR PLAYER SAVED-LEVEL"));
    EXPECT_EQ(panel->_talentsXP_widget->_talentsXP_Status->GetText(), "0/0") << "as built";
    EXPECT_EQ(Coins(*panel), "100 ");
    int opened = 0;
    panel->OnSettingsPopUpButtonClicked.AddListener([&] { ++opened; });
    panel->_settingsButton->ThisButton()->Press();
    EXPECT_EQ(opened, 1);
    panel->_coinsCurrencyWidget->_widgetButton->Press();
    EXPECT_TRUE(Logged(log, "CLICK ON COINS WIDGET"));
}
