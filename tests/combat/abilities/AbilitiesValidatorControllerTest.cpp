/*
 * Drives the ability validator through its shared instance: a case builds buff configuration and
 * ability trees, calls Initialize, then checks which kinds passed and which lines were logged. The
 * save cases also publish an in-memory save through a GameSaveDataHelper, because
 * ValidatePlayerSaveData takes no argument and finds the save by way of that facade. The validator
 * outlives each test, so every test that uses it calls Initialize first and replaces the results
 * left by the one before. A LogCapture holds only what is logged after its creation, so where it
 * is declared decides which lines are compared. Three further cases cover a saved ability's text,
 * its comparison and the tree look-up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/ISaveLoadSystem.h"
#include "support/AbilityTestData.h"

namespace {

// Keeps one save in memory and counts the writes, so a test can tell a repair of the loaded data
// from a repair that was also saved. Settings are answered with null because the tests here work
// on game data only.
class MemorySaveStore : public SaveLoadSystem::ISaveLoadSystem {
public:
    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return nullptr; }
    void Initialize() override {}
    void SaveGame() override { ++Saves; }
    void SaveSettings() override {}
    std::int32_t GetSessionNumber() override { return 1; }
    // Stays 0 as long as nobody calls SaveGame; the repair tests compare it with 0 to show that
    // validating does not write.
    int Saves = 0;

private:
    // Created together with the store, so Data() can be filled before Initialize is called. Each
    // call hands out the same object, which is why a change made through one pointer is seen
    // through the others.
    std::shared_ptr<SaveLoadSystem::SaveData> _data = std::make_shared<SaveLoadSystem::SaveData>();
};

// Builds a saved entry without any range check, so tests can pass levels such as -3 or 9 that the
// validator has to repair. The level is a zero-based index.
std::shared_ptr<AbilityInPocketData> Ability(AbilityCardType type, int level) {
    auto ability = std::make_shared<AbilityInPocketData>();
    ability->AbilityType = type;
    ability->AbilityLevelIndex = level;
    return ability;
}

// Wraps a text in the colour tag and prefix that the validator's log lines carry. Separator lines
// of dashes carry them too, so expected separators also go through here.
std::string Validator(const std::string& text) {
    return "<color=orange>+[DATA-VALIDATOR]+ " + text + "</color>";
}

// A loaded save of one area holding `abilities`, published through the facade.
struct SavedArea {
    // The order matters: the abilities go into the area and the area into the store's data before
    // the facade is initialised, so the facade starts from a complete save. Tests keep this object
    // in scope while ValidatePlayerSaveData runs, since the save reaches the validator only
    // through the facade.
    explicit SavedArea(std::vector<std::shared_ptr<AbilityInPocketData>> abilities)
        : Store(std::make_shared<MemorySaveStore>()),
          Area(std::make_shared<GameAreaSaveDataByAreaIndex>()),
          Facade(std::make_shared<GameAreaConfigContainer>()) {
        for (auto& ability : abilities) {
            Area->AreaSaveData->AvailableAbilities.Add(ability);
        }
        Store->Data()->OrvelleSaveData->GameAreaSaveData.Add(Area);
        Facade.Initialize(Store);
    }
    // Turns the current list into texts, so one comparison covers kind, level, order and number of
    // entries. It reads the same area object that was added to the store, and therefore shows
    // repairs made in memory.
    std::vector<std::string> Saved() const {
        std::vector<std::string> texts;
        for (const auto& ability : Area->AreaSaveData->AvailableAbilities) {
            texts.push_back(ability->ToString());
        }
        return texts;
    }
    std::shared_ptr<MemorySaveStore> Store;
    std::shared_ptr<GameAreaSaveDataByAreaIndex> Area;
    GameSaveDataHelper Facade;
};

}  // namespace

// With both configurations empty, each kind stops at step 0, the search for its tree, so the
// missing buff data is not reported as well. That gives one line for each of the 19 kinds.
// Checking the first and last line pins the two ends of the order in which kinds are visited.
TEST(AbilitiesValidatorController, InitializeLogsEveryKindWithoutDataAndValidatesNone) {
    eng::Application app;
    // Must exist before Initialize, because that call writes the lines checked below.
    eng::LogCapture capture;
    AbilitiesValidatorController::Instance()->Initialize(std::make_shared<PlayerBuffConfigDataCollection>(),
                                                         std::make_shared<AbilitiesTreesConfig>());
    EXPECT_TRUE(AbilitiesValidatorController::Instance()->ValidatedAbilities().empty());
    const auto lines = capture.Messages(eng::LogType::Info);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines.front(),
              "<color=orange>+[DATA-VALIDATOR]+ ERROR! [0] ABILITY LEVELS-CONFIG IS MISSING: "
              "IncreasePlayerMaxHP</color>");
    EXPECT_EQ(
        lines.back(),
        "<color=orange>+[DATA-VALIDATOR]+ ERROR! [0] ABILITY LEVELS-CONFIG IS MISSING: Headshot</color>");
}

// Sets up its save by hand instead of through SavedArea and covers the extreme case: no kind at
// all is validated, so even an ordinary entry such as ToxicArrow at level 2 has to go.
TEST(AbilitiesValidatorController, SavedAbilitiesWithoutValidatedDataAreRemovedInMemoryOnly) {
    eng::Application app;
    auto store = std::make_shared<MemorySaveStore>();
    auto area = std::make_shared<GameAreaSaveDataByAreaIndex>();
    // This pointer keeps the entry alive after the list has dropped it, so its fields can still be
    // examined.
    const auto saved = Ability(AbilityCardType::ToxicArrow, 2);
    area->AreaSaveData->AvailableAbilities.Add(saved);
    store->Data()->OrvelleSaveData->GameAreaSaveData.Add(area);
    GameSaveDataHelper facade(std::make_shared<GameAreaConfigContainer>());
    facade.Initialize(store);

    AbilitiesValidatorController* validator = AbilitiesValidatorController::Instance();
    // Empty configurations leave the set of validated kinds empty, which makes the saved
    // ToxicArrow unacceptable whatever its level is.
    validator->Initialize(std::make_shared<PlayerBuffConfigDataCollection>(),
                          std::make_shared<AbilitiesTreesConfig>());
    // Started after Initialize so that the lines about missing configurations stay out of the
    // comparison below.
    eng::LogCapture capture;
    validator->ValidatePlayerSaveData();

    // The entry itself is nulled before the list drops it.
    EXPECT_EQ(saved->AbilityType, AbilityCardType::None);
    // The level is reset from 2 along with the kind, so no part of the old ability remains in the
    // entry.
    EXPECT_EQ(saved->AbilityLevelIndex, 0);
    EXPECT_TRUE(area->AreaSaveData->AvailableAbilities.Empty());
    // The line names ToxicArrow although the entry ends up as None, so the kind has to be read for
    // the message before it is overwritten. The removal line comes last because entries are first
    // marked as None and then taken out of the list.
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              (std::vector<std::string>{
                  "<color=orange>+[DATA-VALIDATOR]+ --------[ABILITY-VALIDATOR]--------</color>",
                  "<color=orange>+[DATA-VALIDATOR]+ PLAYER HAVE ABILITY THAT IS NOT VALIDATED</color>",
                  "<color=orange>+[DATA-VALIDATOR]+ FORCE SET TO NULL ABILITY: ToxicArrow</color>",
                  "<color=orange>+[DATA-VALIDATOR]+ " + std::string(35, '-') + "</color>",
                  "<color=orange>+[DATA-VALIDATOR]+ REMOVING RUDIMENTS FROM SAVES</color>",
              }));
    // The repair changes the loaded data only; writing it is left to the next ordinary save.
    EXPECT_EQ(store->Saves, 0);
}

// The level is printed as stored, without adding one for display. The value 57 has no name among
// the kinds and is printed as its number, so a save with an unknown kind still gives a readable
// message.
TEST(AbilityInPocketData, TextNamesTheKindAndTheZeroBasedLevel) {
    struct Case {
        AbilityCardType Type;
        int Level;
        const char* Text;
    };
    const Case cases[] = {
        {AbilityCardType::IncreasePlayerDamage, 1, "type: IncreasePlayerDamage level: 1"},
        {AbilityCardType::FireArrow, 0, "type: FireArrow level: 0"},
        {AbilityCardType::Barricade, 2, "type: Barricade level: 2"},
        {static_cast<AbilityCardType>(57), 4, "type: 57 level: 4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ability(c.Type, c.Level)->ToString(), c.Text);
    }
}

// Each negative check changes one field only: first the level from 1 to 2, then the kind from fire
// to frost. An IsSame that compared just one of the two fields would fail one of them.
TEST(AbilityInPocketData, IsSameNeedsKindAndLevel) {
    const auto fire1 = Ability(AbilityCardType::FireArrow, 1);
    EXPECT_TRUE(fire1->IsSame(*Ability(AbilityCardType::FireArrow, 1)));
    EXPECT_FALSE(fire1->IsSame(*Ability(AbilityCardType::FireArrow, 2)));
    EXPECT_FALSE(fire1->IsSame(*Ability(AbilityCardType::FrostArrow, 1)));
}

// Ricochet appears twice, with 2 cards and then with 5. Finding 2 cards shows that the search
// stops at the first match and does not merge or replace trees. A kind without a tree gives null,
// so callers must test the result.
TEST(AbilitiesTreesConfig, FirstTreeOfAKindWinsAndAMissingKindHasNone) {
    AbilitiesTreesConfig trees({ability_test::Tree(AbilityCardType::Ricochet, 2),
                                ability_test::Tree(AbilityCardType::Headshot, 1),
                                ability_test::Tree(AbilityCardType::Ricochet, 5)});
    // ASSERT stops the test here, because the next line dereferences the same result.
    ASSERT_NE(trees.GetAbilityTreeByType(AbilityCardType::Ricochet), nullptr);
    EXPECT_EQ(trees.GetAbilityTreeByType(AbilityCardType::Ricochet)->AbilityCardTree.size(), 2u);
    EXPECT_EQ(trees.GetAbilityTreeByType(AbilityCardType::FireArrow), nullptr);
}

// Three steps and three cards for each kind leave nothing to report, so the list must equal
// ALL_KINDS element by element, order included, and the log must stay empty.
TEST(AbilitiesValidatorController, CompleteDataValidatesEveryKindInTheFixedOrderSilently) {
    eng::Application app;
    eng::LogCapture capture;
    auto* validator = AbilitiesValidatorController::Instance();
    validator->Initialize(ability_test::Buffs(3), ability_test::Trees(3));
    EXPECT_EQ(validator->ValidatedAbilities(), ability_test::ALL_KINDS);
    EXPECT_TRUE(capture.Messages(eng::LogType::Info).empty());
    std::vector<AbilityCardType> original = ability_test::ALL_KINDS;
    // Barricade is the one kind left out of the list of original abilities; the others keep their
    // order.
    std::erase(original, AbilityCardType::Barricade);
    EXPECT_EQ(validator->GetOnlyValidatedOriginalAbilitiesTypes(), original);
    // Being left out of that list does not block the kind: Barricade is still validated and can be
    // offered at level 0.
    EXPECT_TRUE(validator->CheckIfAbilityIsAvailableToOfferForPlayer(AbilityCardType::Barricade, 0));
}

// Each case damages one kind and expects a single line, so checking of that kind ends at its first
// failure. The number in brackets tells the step: 0 no tree, 1 a tree without cards, 2 a null buff
// configuration, 3 a configuration without steps. FrostArrow and ToxicArrow report the last two
// failures as 4 and 5, with a slightly different text.
TEST(AbilitiesValidatorController, EachMissingPieceOfDataNamesItsStepAndDropsOnlyItsKind) {
    using Mutation = std::function<void(PlayerBuffConfigDataCollection&,
                                        std::vector<std::shared_ptr<AbilityTree_Config>>&)>;
    struct Case {
        AbilityCardType Kind;
        // Receives both collections by reference, so a case can null a configuration pointer,
        // empty a list or erase a whole tree.
        Mutation Break;
        const char* Line;
    };
    // Returns a shared pointer to the tree held in the vector, so clearing its cards changes the
    // data under test. The kind must be present, because the search result is dereferenced
    // directly.
    const auto treeOf = [](std::vector<std::shared_ptr<AbilityTree_Config>>& trees, AbilityCardType kind) {
        return *std::find_if(trees.begin(), trees.end(),
                             [&](const auto& tree) { return tree->AbilityType == kind; });
    };
    const Case cases[] = {
        {AbilityCardType::Ricochet,
         [&](auto&, auto& trees) {
             std::erase_if(trees,
                           [](const auto& tree) { return tree->AbilityType == AbilityCardType::Ricochet; });
         },
         "ERROR! [0] ABILITY LEVELS-CONFIG IS MISSING: Ricochet"},
        {AbilityCardType::CoinsIncome,
         [&](auto&, auto& trees) { treeOf(trees, AbilityCardType::CoinsIncome)->AbilityCardTree.clear(); },
         "ERROR! [1] ABILITY TREE IS MISSING: CoinsIncome"},
        {AbilityCardType::PlayerShield, [](auto& buffs, auto&) { buffs.BuffDataPlayerShield = nullptr; },
         "ERROR! [2] ABILITY CONFIG-DATA IS MISSING: PlayerShield"},
        {AbilityCardType::MoveSpeed,
         [](auto& buffs, auto&) { buffs.MoveSPeedConfigData->MoveSpeedmultiplyer_Steps.clear(); },
         "ERROR! [3] ABILITY CONFIG-DATA IS MISSING: MoveSpeed"},
        {AbilityCardType::Headshot,
         [](auto& buffs, auto&) { buffs.BuffData_HeadShot->LevelRelatedConfigData.clear(); },
         "ERROR! [3] ABILITY CONFIG-DATA IS MISSING: Headshot"},
        {AbilityCardType::FrostArrow, [](auto& buffs, auto&) { buffs.BuffData_Frost = nullptr; },
         "ERROR! [4] CONFIG-DATA IS MISSING: FrostArrow"},
        {AbilityCardType::ToxicArrow,
         [](auto& buffs, auto&) { buffs.BuffData_Poison->BuffData_Poison_LevelRelateds.clear(); },
         "ERROR! [5] CONFIG-DATA IS MISSING: ToxicArrow"},
    };
    eng::Application app;
    auto* validator = AbilitiesValidatorController::Instance();
    for (const Case& c : cases) {
        // Built anew for each case; the damage done by one case would otherwise still be there in
        // the next and add a second line.
        auto buffs = ability_test::Buffs(3);
        std::vector<std::shared_ptr<AbilityTree_Config>> trees;
        for (AbilityCardType kind : ability_test::ALL_KINDS) {
            trees.push_back(ability_test::Tree(kind, 3));
        }
        // Has to run before the trees configuration is built from the vector, so that an erased
        // tree is missing there too.
        c.Break(*buffs, trees);
        // A new capture for each case keeps the lines of earlier cases out of the comparison.
        eng::LogCapture capture;
        validator->Initialize(buffs, std::make_shared<AbilitiesTreesConfig>(trees));
        EXPECT_EQ(capture.Messages(eng::LogType::Info), std::vector<std::string>{Validator(c.Line)})
            << c.Line;
        // Expects the full list minus the damaged kind, which also proves that the others keep
        // their relative order.
        std::vector<AbilityCardType> expected = ability_test::ALL_KINDS;
        std::erase(expected, c.Kind);
        EXPECT_EQ(validator->ValidatedAbilities(), expected) << c.Line;
        EXPECT_FALSE(validator->CheckIfAbilityIsAvailableToOfferForPlayer(c.Kind, 0)) << c.Line;
    }
}

// The usable levels are the smaller of the number of cards and the number of steps. With 5 and 3,
// and again with 3 and 5, three levels remain, so the highest index is 2. Running both directions
// shows that neither list is simply trusted for the length. A saved level of 4 is then lowered to
// 2.
TEST(AbilitiesValidatorController, LevelsGoAsFarAsTheShorterListAndSavesAreClampedToThem) {
    struct Case {
        int Cards;
        int Steps;
    };
    for (const Case c : {Case{5, 3}, Case{3, 5}}) {
        eng::Application app;
        auto trees = std::make_shared<AbilitiesTreesConfig>(std::vector<std::shared_ptr<AbilityTree_Config>>{
            ability_test::Tree(AbilityCardType::FireArrow, c.Cards)});
        auto* validator = AbilitiesValidatorController::Instance();
        validator->Initialize(ability_test::Buffs(c.Steps), trees);
        // Only FireArrow has a tree here, so this is the one package that may be read. ASSERT
        // guards the dereferences that follow.
        ASSERT_NE(validator->ValidatedPackage_FireArrow, nullptr);
        EXPECT_EQ(validator->ValidatedPackage_FireArrow->MaxLevelIndexProvided, 2);
        EXPECT_EQ(validator->ValidatedPackage_FireArrow->LevelIndexToConfigData.size(), 3u);
        EXPECT_TRUE(validator->CheckIfAbilityIsAvailableToOfferForPlayer(AbilityCardType::FireArrow, 2));
        // Index 3 exists in the longer list but not in the shorter one, so it must be refused.
        EXPECT_FALSE(validator->CheckIfAbilityIsAvailableToOfferForPlayer(AbilityCardType::FireArrow, 3));

        SavedArea save({Ability(AbilityCardType::FireArrow, 4)});
        validator->ValidatePlayerSaveData();
        EXPECT_EQ(save.Saved(), std::vector<std::string>{"type: FireArrow level: 2"});
    }
}

// Comparing addresses instead of values shows that packages point into the configuration and hold
// no copies. The configuration vectors must therefore not be resized while packages are in use,
// since growing a vector can move its elements and leave the stored pointers invalid.
TEST(AbilitiesValidatorController, PackagesShareTheConfigurationsOwnRecords) {
    eng::Application app;
    auto buffs = ability_test::Buffs(2);
    auto trees = ability_test::Trees(2);
    auto* validator = AbilitiesValidatorController::Instance();
    validator->Initialize(buffs, trees);

    const auto& ricochet = validator->ValidatedPackage_Ricochet->LevelIndexToConfigData.at(1);
    EXPECT_EQ(ricochet.NewRicochetConfig, &buffs->RicochetConfigData->RicochetMultiplicators[1]);
    EXPECT_EQ(ricochet.LevelCardData,
              &trees->GetAbilityTreeByType(AbilityCardType::Ricochet)->AbilityCardTree[1]);
    EXPECT_EQ(validator->ValidatedPackage_ToxicArrow->BuffGeneralData, buffs->BuffData_Poison.get());
    EXPECT_EQ(validator->ValidatedPackage_ElectricPushBack->BuffGeneralData, buffs->ElectricShotConfig.get());
    EXPECT_FLOAT_EQ(validator->ValidatedPackage_Walls->LevelIndexToConfigData.at(0).ClimbTimeMultiplyer,
                    buffs->WallImprovementConfig->WallConfigSteps[0].ClimbTimeMultiplyer);
    EXPECT_EQ(validator->ValidatedPackage_CoinsIncome->LevelIndexToConfigData.at(1).CoinsIncome, 200);
}

// Test cards are named after kind and level index, so the name proves that both arguments select
// the card. For None the two queries differ: the availability check answers false silently, while
// the card look-up returns null and logs three lines.
TEST(AbilitiesValidatorController, CardInfoOfAKindOrMessageForAValueOutsideTheKinds) {
    eng::Application app;
    auto* validator = AbilitiesValidatorController::Instance();
    validator->Initialize(ability_test::Buffs(3), ability_test::Trees(3));
    const AbilityInfoConfig* card = validator->GetAbilityCardInfo(AbilityCardType::Headshot, 2);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardName, "Headshot 2");

    // Created after the successful look-up, so it records only what the queries for None write.
    eng::LogCapture capture;
    EXPECT_FALSE(validator->CheckIfAbilityIsAvailableToOfferForPlayer(AbilityCardType::None, 0));
    EXPECT_TRUE(capture.Messages(eng::LogType::Info).empty());
    EXPECT_EQ(validator->GetAbilityCardInfo(AbilityCardType::None, 0), nullptr);
    EXPECT_EQ(
        capture.Messages(eng::LogType::Info),
        (std::vector<std::string>{Validator("--------[VALIDATOR]--------"),
                                  Validator("ABILITY TYPE IS VALIDATED BUT NO GETTER FOR CARD INFO: None"),
                                  Validator(std::string(27, '-'))}));
}

// Three entries take the three possible ways: ToxicArrow at level 0 stays, None is dropped, and
// FireArrow at 9 is lowered. Five cards but only three steps make 2 the highest index, so 9
// becomes 2.
TEST(AbilitiesValidatorController, StartUpRepairNullsUnknownKindsShrinksLevelsAndRemovesRudiments) {
    eng::Application app;
    auto buffs = ability_test::Buffs(3);
    auto* validator = AbilitiesValidatorController::Instance();
    validator->Initialize(buffs, ability_test::Trees(5));
    SavedArea save({Ability(AbilityCardType::ToxicArrow, 0), Ability(AbilityCardType::None, 0),
                    Ability(AbilityCardType::FireArrow, 9)});
    eng::LogCapture capture;
    validator->ValidatePlayerSaveData();

    EXPECT_EQ(save.Saved(),
              (std::vector<std::string>{"type: ToxicArrow level: 0", "type: FireArrow level: 2"}));
    // Messages follow the order of the saved entries, and the removal comes after all of them.
    // ToxicArrow causes no line because nothing about it was changed.
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              (std::vector<std::string>{
                  Validator("--------[ABILITY-VALIDATOR]--------"),
                  Validator("PLAYER HAVE ABILITY THAT IS NOT VALIDATED"),
                  Validator("FORCE SET TO NULL ABILITY: None"),
                  Validator(std::string(35, '-')),
                  Validator("--------[VALIDATOR]--------"),
                  Validator("SHRINK SAVE DATA FOR: FireArrow"),
                  Validator(std::string(27, '-')),
                  Validator("REMOVING RUDIMENTS FROM SAVES"),
              }));
    EXPECT_EQ(save.Store->Saves, 0);
}

// A negative level on a validated kind is repaired and not treated as an unknown ability: -3
// becomes 0 and the entry stays in its place. Since no entry was nulled, the removal line is
// absent from the log. CoinsIncome at level 1 is in range and passes silently.
TEST(AbilitiesValidatorController, NegativeSavedLevelIsResetToTheFirstLevel) {
    eng::Application app;
    auto* validator = AbilitiesValidatorController::Instance();
    validator->Initialize(ability_test::Buffs(3), ability_test::Trees(3));
    SavedArea save({Ability(AbilityCardType::Ricochet, -3), Ability(AbilityCardType::CoinsIncome, 1)});
    eng::LogCapture capture;
    validator->ValidatePlayerSaveData();

    EXPECT_EQ(save.Saved(),
              (std::vector<std::string>{"type: Ricochet level: 0", "type: CoinsIncome level: 1"}));
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              (std::vector<std::string>{Validator("--------[VALIDATOR]--------"),
                                        Validator("RESET NEGATIVE LEVEL -3 TO 0 FOR: Ricochet"),
                                        Validator(std::string(27, '-'))}));
}

// Having three cards does not help FireArrow once its list of steps is empty: the kind fails
// validation, so its entry is removed instead of being lowered to some level. Headshot shows that
// the other entries are left alone.
TEST(AbilitiesValidatorController, KindWithEmptyStepsLeavesTheSaveEntirely) {
    eng::Application app;
    auto buffs = ability_test::Buffs(3);
    // Must happen before Initialize, which is when the lists are examined.
    buffs->BuffData_Fire->LevelRelatedConfigData.clear();
    auto* validator = AbilitiesValidatorController::Instance();
    validator->Initialize(buffs, ability_test::Trees(3));
    SavedArea save({Ability(AbilityCardType::FireArrow, 1), Ability(AbilityCardType::Headshot, 1)});
    validator->ValidatePlayerSaveData();
    EXPECT_EQ(save.Saved(), std::vector<std::string>{"type: Headshot level: 1"});
}
