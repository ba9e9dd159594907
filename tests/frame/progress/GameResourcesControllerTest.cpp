/*
 * Checks that each currency setter raises the shared update event once and that setting one
 * currency leaves the other unchanged.
 */
#include <gtest/gtest.h>

#include "frame/progress/GameResourcesController.h"

TEST(GameResourcesController, EachSetRaisesTheUpdateOnce) {
    GameResourcesController resources;
    int raised = 0;
    resources.OnCurrenciesUpdated.AddListener([&] { ++raised; });
    resources.Coins(15);
    EXPECT_EQ(raised, 1);
    resources.Crystals(3);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(resources.Coins(), 15);
    EXPECT_EQ(resources.Crystals(), 3);
}
