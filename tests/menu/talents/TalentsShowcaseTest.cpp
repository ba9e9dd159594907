/*
 * Sets up two talent screens for the showcase helper: the plain tab, and the tab with the purchase
 * pop-up opened by a click. Both fill the tab from the JSON config, with a default icon config.
 */
#include <gtest/gtest.h>

#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "menu/MenuShowcase.h"
#include "menu/talents/TalentsTab.h"
#include "menu/talents/TalentsTabTemplate.h"

using menutest::After;
using menutest::Content;
using menutest::Showcase;

TEST(MenuScreensShowcase, TalentsTab) {
    Showcase("talents_tab", [](eng::Transform& safe) {
        TalentsTab& tab = TalentsTabTemplate::Build(safe);
        tab.InitializeWithOrders(7);
        tab.Initialize(Content<TalentsXP_ConfigsContainer>("TalentsXP_ConfigsContainer.json"),
                       std::make_shared<TalentIconsConfig>());
    });
}

TEST(MenuScreensShowcase, TalentPurchasePopUp) {
    Showcase("talent_popup", [](eng::Transform& safe) {
        TalentsTab& tab = TalentsTabTemplate::Build(safe);
        tab.InitializeWithOrders(7);
        tab.Initialize(Content<TalentsXP_ConfigsContainer>("TalentsXP_ConfigsContainer.json"),
                       std::make_shared<TalentIconsConfig>());
        // The click comes 0.3 s later, so the tree has time to build; at() throws if the rank or
        // talent is not there.
        After(0.3f, [&tab] {
            TalentsLevelWidget& rank = *tab._talentsLevelsAreaController->LevelWidgets().at(1);
            rank.TalentWidgets().at(1)->HandleClickOnWidget();
        });
    });
}
