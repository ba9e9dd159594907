/*
 * Compares the tag constants with literal strings, so an edited value fails here even though code
 * using the constants would still compile. The spellings differ on purpose of the check: two names
 * contain ENETER while their strings contain Enter.
 */
#include <gtest/gtest.h>

#include "frame/logging/TagConstantsContainer.h"

TEST(TagConstantsContainer, HoldsTheSceneTags) {
    EXPECT_EQ(TagConstantsContainer::TAG_PLAYER, "Player");
    EXPECT_EQ(TagConstantsContainer::TAG_WALL_ENETER_AREA, "Wall_Enter");
    EXPECT_EQ(TagConstantsContainer::TAG_BARRICADE_ENETER_AREA, "Barricade_Enter");
    EXPECT_EQ(TagConstantsContainer::TAG_LADDER_DROP_AREA, "DynamicLadderDropArea");
    EXPECT_EQ(TagConstantsContainer::TAG_LADDER_ENTER_AREA, "DynamicLadder_Enter");
    EXPECT_EQ(TagConstantsContainer::TAG_BARREL_THROW_AREA, "BarrelThrowArea");
    EXPECT_EQ(TagConstantsContainer::CATAPULT_WORK_AREA, "CatapultWorkArea");
    EXPECT_EQ(TagConstantsContainer::ARCHER_WORK_AREA, "ArcherWorkArea");
    EXPECT_EQ(TagConstantsContainer::ICE_AREA, "IceAreaDetector");
}

TEST(TagConstantsContainer, TrainDestroyAreaIsTheWallEntry) {
    EXPECT_EQ(TagConstantsContainer::TAG_TRAIN_DESTROY_AREA, "Wall_Enter");
    // Ties the two constants to each other as well, so a change to one of them cannot pass by
    // updating its literal alone.
    EXPECT_EQ(TagConstantsContainer::TAG_TRAIN_DESTROY_AREA, TagConstantsContainer::TAG_WALL_ENETER_AREA);
}
