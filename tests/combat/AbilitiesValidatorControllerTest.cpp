/*
 * Runs the ability validator against empty configuration collections, so no ability can pass, and
 * checks both its log output and what it does to a save that is already loaded. The first test
 * looks at Initialize alone. The second puts an ability into an in-memory save, connects that save
 * through GameSaveDataHelper, initialises the validator and then validates the player's data. The
 * validator is reached through Instance(), so each test calls Initialize itself rather than
 * relying on what another test left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/abilities/AbilityInPocketData.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/ISaveLoadSystem.h"

namespace {

// Data() returns the same object on every call, so an area added through it is still there when
// the facade reads the save later. SaveGame() writes nothing and only raises the counter, which
// lets a test prove that no write was requested.
class MemorySaveStore : public SaveLoadSystem::ISaveLoadSystem {
public:
    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return nullptr; }
    void Initialize() override {}
    void SaveGame() override { ++Saves; }
    void SaveSettings() override {}
    std::int32_t GetSessionNumber() override { return 1; }
    int Saves = 0;

private:
    std::shared_ptr<SaveLoadSystem::SaveData> _data = std::make_shared<SaveLoadSystem::SaveData>();
};

std::shared_ptr<AbilityInPocketData> Ability(AbilityCardType type, int level) {
    auto ability = std::make_shared<AbilityInPocketData>();
    ability->AbilityType = type;
    ability->AbilityLevelIndex = level;
    return ability;
}

}  // namespace

TEST(AbilitiesValidatorController, InitializeLogsEveryKindWithoutDataAndValidatesNone) {
    eng::Application app;
    eng::LogCapture capture;
    AbilitiesValidatorController::Instance()->Initialize(std::make_shared<PlayerBuffConfigDataCollection>(),
                                                         std::make_shared<AbilitiesTreesConfig>());
    EXPECT_TRUE(AbilitiesValidatorController::Instance()->ValidatedAbilities().empty());
    const auto lines = capture.Messages(eng::LogType::Info);
    // The count is asserted first because front() and back() need a non-empty list. Together the
    // three checks pin how many kinds are reported and which come first and last.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines.front(),
              "<color=orange>+[DATA-VALIDATOR]+ ERROR! [0] ABILITY LEVELS-CONFIG IS MISSING: "
              "IncreasePlayerMaxHP</color>");
    EXPECT_EQ(
        lines.back(),
        "<color=orange>+[DATA-VALIDATOR]+ ERROR! [0] ABILITY LEVELS-CONFIG IS MISSING: Headshot</color>");
}

TEST(AbilitiesValidatorController, SavedAbilitiesWithoutValidatedDataBecomeNoneInMemoryOnly) {
    eng::Application app;
    auto store = std::make_shared<MemorySaveStore>();
    auto area = std::make_shared<GameAreaSaveDataByAreaIndex>();
    // Level 2 is used because the reset is expected to give 0; an ability already at level 0 could
    // not show that the level was changed.
    area->AreaSaveData->AvailableAbilities.Add(Ability(AbilityCardType::ToxicArrow, 2));
    store->Data()->OrvelleSaveData->GameAreaSaveData.Add(area);
    GameSaveDataHelper facade(std::make_shared<GameAreaConfigContainer>());
    facade.Initialize(store);

    AbilitiesValidatorController* validator = AbilitiesValidatorController::Instance();
    validator->Initialize(std::make_shared<PlayerBuffConfigDataCollection>(),
                          std::make_shared<AbilitiesTreesConfig>());
    // Capturing starts after Initialize, so the missing-configuration lines it logs stay out of
    // the exact comparison below.
    eng::LogCapture capture;
    validator->ValidatePlayerSaveData();

    // Read through the test's own area pointer, which shows that the validator edits the loaded
    // save in place.
    const auto& ability = area->AreaSaveData->AvailableAbilities[0];
    EXPECT_EQ(ability->AbilityType, AbilityCardType::None);
    EXPECT_EQ(ability->AbilityLevelIndex, 0);
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              (std::vector<std::string>{
                  "<color=orange>+[DATA-VALIDATOR]+ --------[ABILITY-VALIDATOR]--------</color>",
                  "<color=orange>+[DATA-VALIDATOR]+ PLAYER HAVE ABILITY THAT IS NOT VALIDATED</color>",
                  "<color=orange>+[DATA-VALIDATOR]+ FORCE SET TO NULL ABILITY: ToxicArrow</color>",
                  "<color=orange>+[DATA-VALIDATOR]+ " + std::string(35, '-') + "</color>",
              }));
    EXPECT_EQ(store->Saves, 0);
}
