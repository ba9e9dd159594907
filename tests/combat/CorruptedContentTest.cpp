/*
 * Writes small faulty JSON files to a temporary folder, loads them with ContentLoader and checks
 * that one bad value costs as little as possible. Each load must give exactly one reported error,
 * a usable object and whatever entries could still be read. The first test runs several faults
 * through the enemy catalogue; the second checks what an area keeps when one of its enumeration
 * names is unknown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "engine/core/LogCapture.h"
#include "engine/serial/json/ContentLoader.h"
#include "support/TempFolder.h"

TEST(CorruptedContent, EachFaultNamesTheFileAndThePathAndTheRestStillLoads) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Path;   // where the fault is reported
        int CatalogueSize;  // entries that still load
    };
    // A bad value does not drop its entry: the wrong type still leaves 1 enemy, and "Dragon" at
    // index 1 still counts, giving 2. Text that breaks off midway gives 0, even though its first
    // enemy had begun.
    const std::vector<Case> cases = {
        {"truncated",
         R"({"_allEnemiesConfigCollect": [{"_enemyType": "Robot", "_enemyUnitStats": {"MaxHealth": 7)", "",
         0},
        {"wrong type",
         R"({"_allEnemiesConfigCollect": [{"_enemyType": "Robot", "_enemyUnitStats": {"MaxHealth": "seven"}}]})",
         "$._allEnemiesConfigCollect[0]._enemyUnitStats.MaxHealth", 1},
        {"unknown enumeration name",
         R"({"_allEnemiesConfigCollect": [{"_enemyType": "Robot"}, {"_enemyType": "Dragon"}]})",
         "$._allEnemiesConfigCollect[1]._enemyType", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        const auto file = folder.Write("EnemyConfigContainer.json", c.Text);
        eng::LogCapture capture;
        eng::ContentReport report;
        const auto catalogue = eng::ContentLoader::Load<EnemyConfigContainer>(file, &report);
        // This has to be an ASSERT, since Errors[0] is read below.
        ASSERT_EQ(report.Errors.size(), 1u);
        if (!c.Path.empty()) EXPECT_EQ(report.Errors[0].Path, c.Path);
        EXPECT_EQ(catalogue->_allEnemiesConfigCollect.size(), static_cast<size_t>(c.CatalogueSize));
        // The log line names the file and the path of the bad value.
        bool named = false;
        // A single log entry must hold both the file and the path; two entries with one each do
        // not count. Searching for an empty path succeeds at position 0, so in that case the file
        // name alone decides.
        for (const auto& entry : capture.Entries()) {
            named = named || (entry.Message.find(file.string()) != std::string::npos &&
                              entry.Message.find(report.Errors[0].Path) != std::string::npos);
        }
        EXPECT_TRUE(named);
    }
}

TEST(CorruptedContent, AnUnknownEnvironmentKeepsTheAreaAndItsDefaultLook) {
    TempFolder folder;
    // The wave is an empty object placed after the bad name, so finding it later shows that
    // loading went on past the fault into the nested lists.
    const auto file = folder.Write("areas.json", R"({"GameAreasConfig": [
        {"AreaName": "A", "EnvironmentType": "Desert", "AreaLevelsConfig": [{"EnemiesWavesConfig": [{}]}]}]})");
    eng::LogCapture capture;
    eng::ContentReport report;
    const auto areas = eng::ContentLoader::Load<GameAreaConfigContainer>(file, &report);
    ASSERT_EQ(report.Errors.size(), 1u);
    EXPECT_EQ(report.Errors[0].Path, "$.GameAreasConfig[0].EnvironmentType");
    ASSERT_EQ(areas->GameAreasConfig.size(), 1u);
    // "Desert" is not a known name, so the field holds Forest, its default, and the area itself is
    // not discarded.
    EXPECT_EQ(areas->GameAreasConfig[0]->EnvironmentType, EnvironmentType::Forest);
    EXPECT_EQ(areas->GameAreasConfig[0]->AreaLevelsConfig[0]->EnemiesWavesConfig.size(), 1u);
}
