/*
 * Reads an area configuration from inline JSON and checks the two ways to look up an area by
 * index. GetAreaConfig returns the configuration object, while GetAreaProgressRules returns a
 * short summary through the interface meant for the save helper. For an index outside the list
 * both log an error and answer with an empty result, so callers must test what they get.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/areas/GameAreaConfigContainer.h"
#include "engine/core/LogCapture.h"
#include "engine/serial/json/JsonSerializer.h"

namespace {

// The first area gives only its levels, so its other fields show the defaults. The second sets
// them and adds a key that no field matches, which reading has to skip.
std::shared_ptr<GameAreaConfigContainer> TwoAreas() {
    return std::make_shared<GameAreaConfigContainer>(
        eng::JsonSerializer::FromJson<GameAreaConfigContainer>(R"({
        "GameAreasConfig": [
            {"AreaLevelsConfig": [{}, {}, {}]},
            {"AreaLevelsConfig": [{}, {}], "IsLimitByAreaProgress": true, "CompleteAreaIndexToUnlock": 0,
             "Unknown": 5}
        ]})"));
}

}  // namespace

TEST(GameAreaConfigContainer, ReadsAreasInOrderAndKeepsDefaultsForMissingKeys) {
    auto container = TwoAreas();
    ASSERT_EQ(container->GameAreasConfig.size(), 2u);
    EXPECT_EQ(container->GameAreasConfig[0]->AreaLevelsConfig.size(), 3u);
    EXPECT_FALSE(container->GameAreasConfig[0]->IsLimitByAreaProgress);
    EXPECT_EQ(container->GameAreasConfig[0]->CompleteAreaIndexToUnlock, 0);
    EXPECT_EQ(container->GameAreasConfig[1]->AreaLevelsConfig.size(), 2u);
    EXPECT_TRUE(container->GameAreasConfig[1]->IsLimitByAreaProgress);
}

TEST(GameAreaConfigContainer, GetAreaConfigLogsAndAnswersNullOutsideTheList) {
    auto container = TwoAreas();
    EXPECT_EQ(container->GetAreaConfig(1), container->GameAreasConfig[1]);
    // The valid indices are 0 and 1, so these are the nearest ones outside on either side.
    for (int index : {-1, 2}) {
        eng::LogCapture capture;
        EXPECT_EQ(container->GetAreaConfig(index), nullptr);
        EXPECT_EQ(capture.Messages(eng::LogType::Info),
                  std::vector<std::string>{
                      "<color=red>[[[ERROR]]] ERROR! Player area index is out of bounds</color>"});
    }
    eng::LogCapture capture;
    // A container without areas logs a different text from an index out of bounds, even for index
    // 0.
    EXPECT_EQ(GameAreaConfigContainer().GetAreaConfig(0), nullptr);
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              std::vector<std::string>{"<color=red>[[[ERROR]]] ERROR! Unsupported game-area-config</color>"});
}

TEST(GameAreaConfigContainer, GivesTheSaveHelperEachAreasRulesAndLogsAnIndexOutsideTheList) {
    auto container = TwoAreas();
    const IGameAreaProgressRules& rules = *container;
    auto second = rules.GetAreaProgressRules(1);
    ASSERT_TRUE(second.has_value());
    // The count is taken from the length of the area's level list, which has two entries here.
    EXPECT_EQ(second->LevelCount, 2);
    EXPECT_TRUE(second->IsLimitByAreaProgress);
    EXPECT_EQ(second->CompleteAreaIndexToUnlock, 0);
    EXPECT_EQ(rules.GetAreaProgressRules(0)->LevelCount, 3);
    eng::LogCapture capture;
    EXPECT_FALSE(rules.GetAreaProgressRules(2).has_value());
    EXPECT_FALSE(rules.GetAreaProgressRules(-1).has_value());
    // Each refused query logs its own line, hence two equal texts.
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              std::vector<std::string>(
                  2, "<color=red>[[[ERROR]]] ERROR! Player area index is out of bounds</color>"));
}
