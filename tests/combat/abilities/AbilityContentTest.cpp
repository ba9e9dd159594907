/*
 * Tests the content that ships with the game instead of made-up data: the ability trees, the buff
 * values and the category plan are loaded from JSON and held against the validator and a set of
 * range rules. ShippedAbilities loads both ability assets and initialises the shared validator
 * with them, so creating one is enough to prepare a test. The last case follows a save along its
 * whole path: from a binary file through the store and the facade to the validator, back to disk,
 * and into a second store that reads the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/abilities/offers/AbilitiesCategoriesMap.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/io/File.h"
#include "engine/io/Preferences.h"
#include "engine/serial/json/ContentLoader.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "support/AbilityTestData.h"
#include "support/TempFolder.h"

namespace {

// Starts from the source directory, so the tests read the content files of the source tree and not
// a copy made for testing.
const std::filesystem::path CONTENT = std::filesystem::path(WW_SOURCE_DIR) / "content";

// Loads one asset and fails the test if the loader reports anything about the file. It uses EXPECT
// because a fatal ASSERT can't be used in a function that returns a value; the asset is therefore
// handed back even after a failure.
template <typename T>
std::shared_ptr<T> LoadShipped(const char* file) {
    eng::ContentReport report;
    auto asset = eng::ContentLoader::Load<T>(CONTENT / file, &report);
    EXPECT_TRUE(report.Clean()) << file;
    return asset;
}

// The shipped ability assets, validated.
struct ShippedAbilities {
    // Both assets are loaded in the initialiser list, so they are complete when the body passes
    // them to the validator. Any LogCapture meant to see the validation must be created before
    // this object.
    ShippedAbilities()
        : Trees(LoadShipped<AbilitiesTreesConfig>("AbilitiesTreesConfig.json")),
          Buffs(LoadShipped<PlayerBuffConfigDataCollection>("PlayerBuffConfigDataCollection.json")) {
        AbilitiesValidatorController::Instance()->Initialize(Buffs, Trees);
    }
    std::shared_ptr<AbilitiesTreesConfig> Trees;
    std::shared_ptr<PlayerBuffConfigDataCollection> Buffs;
};

// Excludes 0 and includes 1: a step with chance 0 would have no effect, while 1 means certain.
bool IsChance(float value) {
    return value > 0.0f && value <= 1.0f;
}

}  // namespace

// The capture is declared ahead of the assets because their constructor already runs the
// validation whose silence is checked.
TEST(AbilityContent, EveryKindValidatesWithACardForEveryStepAndNoMessage) {
    eng::Application app;
    eng::LogCapture capture;
    ShippedAbilities shipped;
    auto* validator = AbilitiesValidatorController::Instance();
    EXPECT_EQ(validator->ValidatedAbilities(), ability_test::ALL_KINDS);
    EXPECT_TRUE(capture.Messages(eng::LogType::Info).empty());
    for (AbilityCardType kind : ability_test::ALL_KINDS) {
        const AbilityTree_Config* tree = shipped.Trees->GetAbilityTreeByType(kind);
        // A missing tree ends the test here, as the following lines dereference it.
        ASSERT_NE(tree, nullptr) << ToString(kind);
        // Cards and steps of equal length: no level of the data goes unused.
        EXPECT_TRUE(validator->CheckIfAbilityIsAvailableToOfferForPlayer(
            kind, static_cast<int>(tree->AbilityCardTree.size()) - 1))
            << ToString(kind);
        // The index equal to the number of cards is the first one past the end. With three cards,
        // index 2 must be offered and index 3 refused; a kind with fewer steps than cards already
        // fails the check before this one.
        EXPECT_FALSE(validator->CheckIfAbilityIsAvailableToOfferForPlayer(
            kind, static_cast<int>(tree->AbilityCardTree.size())))
            << ToString(kind);
        for (const AbilityInfoConfig& card : tree->AbilityCardTree) {
            EXPECT_FALSE(card.CardName.empty()) << ToString(kind);
            EXPECT_FALSE(card.CardIcon.empty()) << ToString(kind);
            EXPECT_FALSE(card.CardDescription.empty()) << ToString(kind);
        }
    }
}

// Looks at the values themselves, which the validator test above does not: a list can have the
// right length and still hold numbers that make no sense in play.
TEST(AbilityContent, StepValuesAreInTheirRangesAndGrowWithTheLevel) {
    eng::Application app;
    ShippedAbilities shipped;
    const PlayerBuffConfigDataCollection& buffs = *shipped.Buffs;
    // Because the list is sorted, its first element is the smallest, so testing that one proves
    // that all factors exceed 1. Equal neighbours count as sorted. The list must not be empty,
    // since front() has no valid result then.
    const auto rising = [](const std::vector<float>& steps) {
        return std::is_sorted(steps.begin(), steps.end()) && steps.front() > 1.0f;
    };
    EXPECT_TRUE(rising(buffs.IncreasePlayerHPBuffConfig->OriginalHealthMultiplyer_Steos));
    EXPECT_TRUE(rising(buffs.IncreasePlayerDamageConfig->OriginalDamageMultiplyer_Steps));
    EXPECT_TRUE(rising(buffs.MoveSPeedConfigData->MoveSpeedmultiplyer_Steps));
    // Reload factors below 1 fire faster, each level faster than the one before.
    const auto& reload = buffs.IncreasePlayerFireSpeedConfig->OriginalCoolDownMultiplyer_Steps;
    // Sorted when read backwards means the values do not rise from level to level, as in 0.9, 0.8,
    // 0.7. The first is then the largest and the last the smallest, so these two bounds cover
    // every value between them.
    EXPECT_TRUE(std::is_sorted(reload.rbegin(), reload.rend()) && reload.front() < 1.0f &&
                reload.back() > 0.0f);
    for (float chance : buffs.IncreaseCriticalChanceHitConfig->NewCriticalChanceValue_Steps) {
        EXPECT_TRUE(IsChance(chance));
    }
    for (const auto& level : buffs.BuffData_Poison->BuffData_Poison_LevelRelateds) {
        EXPECT_TRUE(IsChance(level.Probability) && level.Duration_Seconds > 0.0f &&
                    level.DamagePointsPerSecond > 0);
    }
    // The speed factor must lie strictly between 0 and 1, so that frost slows a target without
    // stopping it or speeding it up.
    for (const auto& level : buffs.BuffData_Frost->BuffData_Frost_LevelRelateds) {
        EXPECT_TRUE(IsChance(level.Probability) && level.SpeedMultiplyer > 0.0f &&
                    level.SpeedMultiplyer < 1.0f);
    }
    for (const auto& level : buffs.BuffData_Fire->LevelRelatedConfigData) {
        EXPECT_TRUE(IsChance(level.Probability) && level.DamagePointsPerInterract > 0);
    }
    for (const auto& level : buffs.BuffData_ExplosionShot->LevelRelatedConfigData) {
        EXPECT_TRUE(IsChance(level.Probability) && level.DamageAreaRadius > 0.0f);
    }
    // The health threshold is a fraction and not a percentage, whatever its name suggests: 0.3
    // passes and 30 fails.
    for (const auto& level : buffs.BuffData_HeadShot->LevelRelatedConfigData) {
        EXPECT_TRUE(IsChance(level.Probability) && IsChance(level.HealthPercentRequiredToProk));
    }
    for (const auto& level : buffs.ElectricShotConfig->ElectricShotConfigs) {
        EXPECT_TRUE(IsChance(level.Probability) && level.Force > 0 && level.Duration > 0.0f);
    }
    // The share of damage given back as health is no chance, but it has to stay in the same range,
    // above 0 and up to 1.
    for (const auto& level : buffs.LifeDrainConfig->LifeDrainConfig) {
        EXPECT_TRUE(IsChance(level.ChanceToProk) && IsChance(level.DamageMultiplyerToPlayerHealth));
    }
    for (const auto& level : buffs.BuffDataPlayerShield->ShieldConfig_Steps) {
        EXPECT_TRUE(level.FreeAbsorbingHits > 0 && level.ReloadCoolDownTime_Seconds > 0.0f);
    }
    for (const auto& level : buffs.CircleBladeConfig->CircleBladeConfig) {
        EXPECT_TRUE(level.BladesAmount > 0 && level.AllBladesDamage > 0 && level.FullRotationTime > 0.0f);
    }
    // Only the length of each damage list is checked, here and for the multiple arrows below; a
    // single entry is too few.
    for (const auto& level : buffs.RicochetConfigData->RicochetMultiplicators) {
        EXPECT_GE(level.RicochetDamageMultiplyer.size(), 2u);
    }
    for (const auto& level : buffs.MultipleArrowsConfigData->NewAmountOfArrowsFromOneShot) {
        EXPECT_GE(level.ArrowDamageMultiplyer.size(), 2u);
    }
    for (const auto& level : buffs.WallImprovementConfig->WallConfigSteps) {
        EXPECT_GT(level.ClimbTimeMultiplyer, 1.0f);
    }
    for (int coins : buffs.CoinsConfig->CoinsIncomeSteps) {
        EXPECT_GT(coins, 0);
    }
}

TEST(AbilityContent, CardPlanNamesOnlyRealKindsAndEveryCategoryHasACategoryList) {
    const auto plan = LoadShipped<AbilitiesCategoriesMap>(AbilitiesCategoriesMap::CONTENT_FILE);
    // Serves two checks: inserting finds duplicates, and the finished set is compared with all
    // kinds, regardless of the order in the plan.
    std::set<AbilityCardType> listed;
    for (const CategoryAbilities& category : plan->CategoriesConfig()) {
        EXPECT_GE(category.Abilities.size(), 3u);
        for (AbilityCardType kind : category.Abilities) {
            EXPECT_NE(kind, AbilityCardType::None);
            // The second part of the result is false when the kind was already in the set, so this
            // catches a repeat within one category as well as across two.
            EXPECT_TRUE(listed.insert(kind).second) << ToString(kind) << " is in two categories";
        }
    }
    // Every ordinary kind belongs to one category, so a planned level-up can offer any of them.
    EXPECT_EQ(listed,
              std::set<AbilityCardType>(ability_test::ALL_KINDS.begin(), ability_test::ALL_KINDS.end()));
    ASSERT_NE(plan->GetAbilitiesMap(1), nullptr);
}

// Uses the real binary store on a temporary folder, to show that kinds the content does not know
// are removed and that the file changes only when the game saves.
TEST(AbilityContent, MonoSaveWithAKindTheContentDoesNotCoverIsRepairedAndWrittenByTheNextSave) {
    eng::Application app;
    TempFolder folder;
    // Preferences are opened inside the temporary folder before a key is set, so the session
    // number is written there.
    eng::Preferences::Open(folder.Path() / eng::Preferences::FILE_NAME);
    eng::Preferences::SetInt(SaveLoadSystem::SaveLoadSystemBinaryFIle::SessionNumberKey, 3);
    // One area, listed twice, holding {57, 4} twice (one shared record) and {Barricade, 0}.
    const auto reference =
        eng::File::ReadAllBytes(std::string(WW_SOURCE_DIR) + "/tests/nrbf-reference/data/UnnamedEnums.dat");
    const auto saveFile = folder.Path() / SaveLoadSystem::SaveLoadSystemBinaryFIle::GameSaveFileName;
    // Building the string from a pair of iterators keeps zero bytes, which a binary save may
    // contain and at which a C string would end.
    folder.Write(SaveLoadSystem::SaveLoadSystemBinaryFIle::GameSaveFileName,
                 std::string(reference.begin(), reference.end()));

    auto store = std::make_shared<SaveLoadSystem::SaveLoadSystemBinaryFIle>(folder.Path());
    store->Initialize();
    GameSaveDataHelper facade(std::make_shared<GameAreaConfigContainer>());
    facade.Initialize(store);
    // Initialises the validator before the save is checked. The capture comes after it and records
    // only the repair.
    ShippedAbilities shipped;
    eng::LogCapture capture;
    AbilitiesValidatorController::Instance()->ValidatePlayerSaveData();

    const auto lines = capture.Messages(eng::LogType::Info);
    // The four references lead to one shared record. The first visit turns it into None, so its
    // old value 57 can be reported only once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "<color=orange>+[DATA-VALIDATOR]+ FORCE SET TO NULL ABILITY: 57</color>"),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "<color=orange>+[DATA-VALIDATOR]+ REMOVING RUDIMENTS FROM SAVES</color>"),
              2);
    // The repair is in memory only until the game saves.
    EXPECT_EQ(eng::File::ReadAllBytes(saveFile.string()), reference);
    // Writes through the store that the facade was initialised with, which replaces the reference
    // bytes in the folder.
    facade.SaveGame();

    // A second store reads the file from disk, so the checks below see what was written and not
    // the objects repaired in memory.
    SaveLoadSystem::SaveLoadSystemBinaryFIle reloaded(folder.Path());
    reloaded.Initialize();
    const auto& areas = reloaded.Data()->OrvelleSaveData->GameAreaSaveData;
    // The repair takes out abilities, not areas, so the area is still listed twice.
    ASSERT_EQ(areas.Count(), 2);
    for (const auto& area : areas) {
        // Both {57, 4} entries are gone and Barricade is left. ASSERT protects the access to
        // element 0.
        ASSERT_EQ(area->AreaSaveData->AvailableAbilities.Count(), 1);
        EXPECT_EQ(area->AreaSaveData->AvailableAbilities[0]->ToString(), "type: Barricade level: 0");
    }
}
