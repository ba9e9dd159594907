/*
 * Checks the lookup in the enemy catalogue, a list searched by kind: which entry is returned when
 * a kind occurs twice, and what is logged and returned when there is none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyConfigContainer.h"
#include "engine/core/LogCapture.h"

namespace {

std::shared_ptr<EnemyTypeConfig> Entry(EnemyType type, int health) {
    auto entry = std::make_shared<EnemyTypeConfig>();
    entry->_enemyType = type;
    entry->_enemyUnitStats.MaxHealth = health;
    return entry;
}

}  // namespace

TEST(EnemyConfigContainer, TheFirstEntryOfAKindWins) {
    EnemyConfigContainer catalogue;
    catalogue._allEnemiesConfigCollect = {Entry(EnemyType::Robot, 10), Entry(EnemyType::SwordsMan, 20),
                                          Entry(EnemyType::SwordsMan, 30)};
    eng::LogCapture capture;
    // Entries 1 and 2 share the kind. Comparing pointers shows that the stored entry itself comes
    // back, and a repeated kind is not worth a message.
    EXPECT_EQ(catalogue.TryToGetEnemyConfig(EnemyType::SwordsMan), catalogue._allEnemiesConfigCollect[1]);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(EnemyConfigContainer, MissingEntriesAreLoggedAndAnswerNull) {
    EnemyConfigContainer catalogue;
    {
        // The capture has its own block, so the second case starts with an empty log. An empty
        // catalogue and a catalogue that lacks one kind give different messages, both at Info
        // level.
        eng::LogCapture capture;
        EXPECT_EQ(catalogue.TryToGetEnemyConfig(EnemyType::SwordsMan), nullptr);
        EXPECT_EQ(capture.Messages(eng::LogType::Info),
                  std::vector<std::string>{
                      "<color=red>[[[ERROR]]] ERROR! MISSING ALL CONFIGS FOR ENEMIES!</color>"});
    }
    catalogue._allEnemiesConfigCollect = {Entry(EnemyType::Robot, 10)};
    eng::LogCapture capture;
    EXPECT_EQ(catalogue.TryToGetEnemyConfig(EnemyType::Robot_With_Axe), nullptr);
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              std::vector<std::string>{"<color=red>[[[ERROR]]] MISSING CONFIG FOR: Robot_With_Axe</color>"});
}
