/*
 * Loads the game's real content files and checks the rules that tie them together, so that an edit
 * to the data fails here first. The ShippedContent fixture holds the areas, the enemy catalogue
 * and the gang table, and its tests walk areas, levels and waves, looking up every kind a wave can
 * spawn. The progression test loads heroes, items, scrolls and experience tables on its own,
 * without the fixture. All loading goes through Shipped, which also fails a test when a file has
 * errors or unknown keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/areas/EnemyGangLogicConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/experience/GameXP_ConfigsContainer.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/items/ItemsAbilitiesIconsConfig.h"
#include "combat/items/RarityConfig.h"
#include "combat/items/ScrollConfigCollection.h"
#include "combat/items/UniversalItemStatsConfig.h"
#include "combat/items/UniversalItemsContainer.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/serial/json/ContentLoader.h"
#include "frame/save/UniversalItemInPocket.h"

namespace {

const std::filesystem::path CONTENT = std::filesystem::path(WW_SOURCE_DIR) / "content";

// Loads one content file and fails the running test if the report is not clean. It uses EXPECT
// because the function returns a value, which ASSERT does not allow, so the caller carries on with
// the asset either way. A report can be unclean with no errors; the message then says "unknown
// keys" instead of reading Errors[0] from an empty list.
template <typename T>
std::shared_ptr<T> Shipped(const char* file) {
    eng::ContentReport report;
    auto asset = eng::ContentLoader::Load<T>(CONTENT / file, &report);
    EXPECT_TRUE(report.Clean()) << file << ": "
                                << (report.Errors.empty() ? "unknown keys" : report.Errors[0].Path);
    return asset;
}

// Written out by hand, without None. A kind added to the enumeration is not checked for a
// catalogue entry or an appearance in the waves until it is added here too.
const std::vector<EnemyType> ALL_KINDS = {EnemyType::SwordsMan,
                                          EnemyType::LadderMan,
                                          EnemyType::Robot,
                                          EnemyType::BarrelThrower,
                                          EnemyType::Boss,
                                          EnemyType::Assasin,
                                          EnemyType::Archer,
                                          EnemyType::Exploder,
                                          EnemyType::Boss_Wizzard,
                                          EnemyType::Boss_Giant,
                                          EnemyType::Robot_With_Shield,
                                          EnemyType::Train,
                                          EnemyType::Robot_With_Axe};
// These kinds must be placed by a Classic step somewhere; being a possible gang member is not
// enough.
const std::set<EnemyType> BOSSES = {EnemyType::Boss, EnemyType::Boss_Wizzard, EnemyType::Boss_Giant};
const std::vector<RarityType> ALL_RARITIES = {RarityType::Common, RarityType::Uncommon, RarityType::Rare,
                                              RarityType::Epic};

// The shipped areas with the scene-level tables that their waves draw on.
class ShippedContent : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so these three files are loaded again
    // every time, and a fault in one of them fails every test of the fixture.
    std::shared_ptr<GameAreaConfigContainer> _areas = Shipped<GameAreaConfigContainer>("areas.json");
    std::shared_ptr<EnemyConfigContainer> _catalogue =
        Shipped<EnemyConfigContainer>("EnemyConfigContainer.json");
    std::shared_ptr<EnemyGangLogicConfig> _gangs = Shipped<EnemyGangLogicConfig>("EnemyGangLogicConfig.json");

    // Every kind a wave can spawn: its classic kinds, its gang candidates and its fallbacks.
    std::set<EnemyType> SpawnableKinds(int areaIndex, int waveIndex, const EnemyWaveConfig& wave) const {
        // A set, because several steps often name the same kind and callers only need to know
        // whether it can appear.
        std::set<EnemyType> kinds;
        for (const auto& step : wave.WaveConfig->StepsList) {
            if (step->EnemyStepSpawnType == EnemyStepSpawnType::Classic) {
                kinds.insert(step->EnemyToSpawn);
            } else {
                // The fallback is added along with the candidates, since the data alone does not
                // tell which of them a gang step will end up using.
                kinds.insert(step->FallBackType);
                // Candidates depend on the area and wave index but not on the level, so the same
                // wave number in two levels of an area draws on the same candidates. The cost is
                // not needed here.
                for (const auto& [kind, cost] :
                     _gangs->GetPossibleEnemyTypesForThisGang(areaIndex, waveIndex)) {
                    kinds.insert(kind);
                }
            }
        }
        // Done after the loop so that it covers a train from any source: a Classic step, a
        // fallback or a gang candidate.
        if (kinds.count(EnemyType::Train)) kinds.insert(EnemyType::SwordsMan);  // the train's pushers
        return kinds;
    }
};

}  // namespace

TEST_F(ShippedContent, TwoAreasOfTenLevelsOfFiveWavesTheWinterOneLockedBehindTheForest) {
    // Areas 0 and 1 are indexed directly below, so fewer than two must end the test here. More
    // areas are allowed, and the loop checks them as well.
    ASSERT_GE(_areas->GameAreasConfig.size(), 2u);
    const auto& forest = _areas->GameAreasConfig[0];
    const auto& winter = _areas->GameAreasConfig[1];
    EXPECT_EQ(forest->EnvironmentType, EnvironmentType::Forest);
    EXPECT_FALSE(forest->IsLimitByAreaProgress);
    EXPECT_EQ(winter->EnvironmentType, EnvironmentType::Winter);
    EXPECT_TRUE(winter->IsLimitByAreaProgress);
    // Index 0 is the forest, so the winter area opens once the area before it is complete.
    EXPECT_EQ(winter->CompleteAreaIndexToUnlock, 0);
    for (const auto& area : _areas->GameAreasConfig) {
        SCOPED_TRACE(area->AreaName);
        EXPECT_FALSE(area->AreaName.empty());
        // An area may have more than ten levels, but each level must have exactly five waves. The
        // gang table test below counts on that five.
        EXPECT_GE(area->AreaLevelsConfig.size(), 10u);
        for (const auto& level : area->AreaLevelsConfig) EXPECT_EQ(level->EnemiesWavesConfig.size(), 5u);
    }
}

TEST_F(ShippedContent, WavesKeepTheDataRulesTheSpawnerRelies) {
    // Index loops are used because the area and wave numbers are also arguments of the gang lookup
    // and appear in the failure trace.
    for (size_t a = 0; a < _areas->GameAreasConfig.size(); ++a) {
        const auto& area = _areas->GameAreasConfig[a];
        for (size_t l = 0; l < area->AreaLevelsConfig.size(); ++l) {
            const auto& waves = area->AreaLevelsConfig[l]->EnemiesWavesConfig;
            for (size_t w = 0; w < waves.size(); ++w) {
                SCOPED_TRACE(testing::Message() << "area " << a << " level " << l << " wave " << w);
                const auto& steps = waves[w]->WaveConfig->StepsList;
                EXPECT_FALSE(steps.empty());
                for (const auto& step : steps) {
                    // The two step types use different fields, so each has its own rule: a Classic
                    // step needs a real kind and at least one unit, while a gang step needs a
                    // positive weight to spend.
                    if (step->EnemyStepSpawnType == EnemyStepSpawnType::Classic) {
                        EXPECT_GE(step->AmountToSpawn, 1);
                        EXPECT_NE(step->EnemyToSpawn, EnemyType::None);
                    } else {
                        EXPECT_GT(step->GangWeight, 0);
                    }
                    EXPECT_GE(step->TimeToNextStep, 0.0f);
                }
                // The set belongs to one wave, so catapults in different waves may share a time.
                // insert() reports false in its second member when the value is already there: two
                // catapults at 5.0 fail, while 5.0 and 5.1 pass.
                std::set<float> times;
                for (const auto& catapult : waves[w]->CatapultsSpawnConfig) {
                    EXPECT_TRUE(times.insert(catapult->RespawnTime).second) << "two catapults at one time";
                }
                for (EnemyType kind : SpawnableKinds(static_cast<int>(a), static_cast<int>(w), *waves[w])) {
                    // Every kind that could spawn is looked up, including gang candidates and the
                    // train's added SwordsMan. The lookup can give null, so it is asserted before
                    // the prefab is read.
                    const auto entry = _catalogue->TryToGetEnemyConfig(kind);
                    ASSERT_NE(entry, nullptr) << ToString(kind);
                    EXPECT_FALSE(entry->EnemyPrefab().empty()) << ToString(kind);
                }
            }
        }
    }
}

TEST_F(ShippedContent, TheCatalogueHasEveryKindAndTheGangTableOneEligibleRowPerKind) {
    for (EnemyType kind : ALL_KINDS) {
        const auto entry = _catalogue->TryToGetEnemyConfig(kind);
        ASSERT_NE(entry, nullptr) << ToString(kind);
        // Checked for every kind in the list, whether or not a wave uses it, so a kind with zero
        // health, speed or experience cannot wait unnoticed in the catalogue.
        EXPECT_GT(entry->EnemyStats().MaxHealth, 0) << ToString(kind);
        EXPECT_GT(entry->EnemyStats().MoveSpeed, 0.0f) << ToString(kind);
        EXPECT_GT(entry->EnemyStats().XP_DropAmount, 0) << ToString(kind);
    }
    EXPECT_FALSE(_catalogue->CatapultPrefab().empty());
    EXPECT_FALSE(_catalogue->IcePatchPrefab().empty());
    for (int area = 0; area < static_cast<int>(_areas->GameAreasConfig.size()); ++area) {
        for (int wave = 0; wave < 5; ++wave) {
            // Gang rows count waves across areas: area 0 wave 4 is 4, and area 1 wave 0 is
            // WAVES_PER_AREA. The number has to be converted before it is compared with a row's
            // wave range.
            const int global = area * EnemyGangLogicConfig::WAVES_PER_AREA + wave;
            std::map<EnemyType, int> eligible;
            for (const auto& row : _gangs->EnemyGangData) {
                // Both ranges include their ends. A row from wave 2 until wave 4 is eligible at 2,
                // 3 and 4, so a following row for the same kind has to start at 5 or it would
                // overlap.
                if (row->CanBeInGang && row->SpawnFrom_GameAreaIndex <= area &&
                    area <= row->SpawnUntil_GameAreaIndex && row->SpawnFrom_WaveIndex <= global &&
                    global <= row->SpawnUntil_WaveIndex) {
                    ++eligible[row->EnemyType];
                }
            }
            EXPECT_FALSE(eligible.empty()) << "area " << area << " wave " << wave;
            // A kind may have several rows in the table as long as no area and wave falls into two
            // of them at once.
            for (const auto& [kind, rows] : eligible) EXPECT_EQ(rows, 1) << ToString(kind);
        }
    }
}

TEST_F(ShippedContent, EveryKindEveryBossCatapultsIceAndWheelsAppear) {
    // Two separate records: spawned holds every kind that could appear by any route,
    // placedDirectly only those named by Classic steps. Both gather over all areas and are judged
    // after the loops.
    std::set<EnemyType> spawned;
    std::set<EnemyType> placedDirectly;
    int wheels = 0;
    for (size_t a = 0; a < _areas->GameAreasConfig.size(); ++a) {
        const auto& area = _areas->GameAreasConfig[a];
        int areaWheels = 0;
        for (size_t l = 0; l < area->AreaLevelsConfig.size(); ++l) {
            const auto& waves = area->AreaLevelsConfig[l]->EnemiesWavesConfig;
            for (size_t w = 0; w < waves.size(); ++w) {
                const auto kinds = SpawnableKinds(static_cast<int>(a), static_cast<int>(w), *waves[w]);
                spawned.insert(kinds.begin(), kinds.end());
                for (const auto& step : waves[w]->WaveConfig->StepsList) {
                    if (step->EnemyStepSpawnType == EnemyStepSpawnType::Classic)
                        placedDirectly.insert(step->EnemyToSpawn);
                }
                // The game's first level and every opening wave come without catapults and ice.
                const bool early = (a == 0 && l == 0) || w == 0;
                // Level 0 of area 0 is early in all its waves, while elsewhere only wave 0 is.
                // Area 0 level 0 wave 3 must therefore be empty, area 1 level 0 wave 3 need not
                // be, and area 1 level 4 wave 0 must be.
                if (early) {
                    EXPECT_TRUE(waves[w]->CatapultsSpawnConfig.empty()) << "area " << a << " level " << l;
                    EXPECT_TRUE(waves[w]->IceData.empty()) << "area " << a << " level " << l;
                }
                // Counted over all levels of the area, because the area's wheel configurations
                // form one collection shared by its levels.
                if (waves[w]->LaunchFortuneWheel) ++areaWheels;
            }
        }
        // Every wheel a play-through of the area can open has its configuration.
        EXPECT_GE(area->FortuneWheelsConfig->FortuneWheelsCollection.size(), static_cast<size_t>(areaWheels));
        // Spare configurations beyond the number of wheels are allowed, but they must be valid
        // too.
        for (const auto& wheel : area->FortuneWheelsConfig->FortuneWheelsCollection)
            EXPECT_TRUE(wheel->IsValid());
        wheels += areaWheels;
    }
    for (EnemyType kind : ALL_KINDS) EXPECT_TRUE(spawned.count(kind)) << ToString(kind);
    // A boss that is only a gang candidate or a fallback would pass the check above and fail this
    // one.
    for (EnemyType boss : BOSSES) EXPECT_TRUE(placedDirectly.count(boss)) << ToString(boss);
    EXPECT_GT(wheels, 0);

    // Takes a pointer to a member so that one search serves both lists, whose element types may
    // differ. It stops at the first wave with a non-empty list. The wave is dereferenced before .*
    // because shared_ptr has no ->* operator. As early waves were checked to be empty above, a hit
    // can only come from a later one.
    auto hasLater = [&](auto member) {
        for (const auto& area : _areas->GameAreasConfig) {
            for (const auto& level : area->AreaLevelsConfig) {
                for (const auto& wave : level->EnemiesWavesConfig) {
                    if (!((*wave).*member).empty()) return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(hasLater(&EnemyWaveConfig::CatapultsSpawnConfig));
    EXPECT_TRUE(hasLater(&EnemyWaveConfig::IceData));
}

TEST_F(ShippedContent, TheFirstLevelIsAFewSwordsmenInFrontOfTheWall) {
    const auto& level = _areas->GameAreasConfig[0]->AreaLevelsConfig[0];
    // Adds up over all waves of the level, so the limit of 20 below is for the whole level and not
    // for one wave.
    int units = 0;
    for (const auto& wave : level->EnemiesWavesConfig) {
        EXPECT_FALSE(wave->LaunchFortuneWheel);
        EXPECT_TRUE(wave->CatapultsSpawnConfig.empty());
        EXPECT_TRUE(wave->IceData.empty());
        for (const auto& step : wave->WaveConfig->StepsList) {
            // Only Classic steps are allowed, which is what makes AmountToSpawn a true count of
            // the level's units.
            EXPECT_EQ(step->EnemyStepSpawnType, EnemyStepSpawnType::Classic);
            EXPECT_EQ(step->EnemyToSpawn, EnemyType::SwordsMan);
            EXPECT_TRUE(step->RespawnPosition == EnemySpawnPosition::Position_4 ||
                        step->RespawnPosition == EnemySpawnPosition::Position_5);
            units += step->AmountToSpawn;
        }
    }
    EXPECT_LE(units, 20);
}

TEST_F(ShippedContent, LaterLevelsBringMoreEnemyHealth) {
    // Classic units by their health, gangs by their budget at the cheapest member's health per cost.
    auto threat = [&](const AreaLevelConfig& level) {
        float total = 0.0f;
        for (const auto& wave : level.EnemiesWavesConfig) {
            for (const auto& step : wave->WaveConfig->StepsList) {
                if (step->EnemyStepSpawnType == EnemyStepSpawnType::Classic) {
                    // Three units with a MaxHealth of 10 add 30. The catalogue result is used
                    // without a null check, so this relies on every Classic kind having an entry,
                    // as the wave rules test requires.
                    total += static_cast<float>(step->AmountToSpawn) *
                             static_cast<float>(
                                 _catalogue->TryToGetEnemyConfig(step->EnemyToSpawn)->EnemyStats().MaxHealth);
                } else {
                    // A gang step adds its weight times 15, so a weight of 4 counts as 60,
                    // whichever kinds the gang ends up with.
                    total += static_cast<float>(step->GangWeight) * 15.0f;
                }
            }
        }
        return total;
    };
    for (const auto& area : _areas->GameAreasConfig) {
        SCOPED_TRACE(area->AreaName);
        const float first = threat(*area->AreaLevelsConfig.front());
        const float last = threat(*area->AreaLevelsConfig.back());
        // The comparison is strict: if the first level scores 100, a last level of exactly 200
        // fails. Only the two ends are compared, so levels in between may dip.
        EXPECT_GT(last, 2.0f * first);
    }
    // Compares the opening levels of the two areas. The second area may still start below the end
    // of the first.
    EXPECT_GT(threat(*_areas->GameAreasConfig[1]->AreaLevelsConfig[0]),
              threat(*_areas->GameAreasConfig[0]->AreaLevelsConfig[0]));
}

TEST(ShippedProgression, HeroesItemsScrollsAndExperienceTablesAreComplete) {
    const auto heroes = Shipped<HeroDataConfigCollection>("HeroDataConfigCollection.json");
    // Collects types rather than counting entries, so two heroes of the same type count once
    // toward the five expected below.
    std::set<HeroType> heroTypes;
    for (const auto& hero : heroes->AvailableHeroes) {
        SCOPED_TRACE(hero->HeroName);
        heroTypes.insert(hero->HeroType);
        EXPECT_NE(hero->DefaultAbilityData->AbilityType, AbilityCardType::None);
        EXPECT_GT(hero->Default_HelathAmount, 0);
        EXPECT_GT(hero->Default_Damage, 0);
        EXPECT_GT(hero->Default_FireCooldown, 0.0f);
        EXPECT_GT(hero->MovementData->Original_ForwardMoveSpeed(), 0.0f);
    }
    EXPECT_EQ(heroTypes.size(), 5u);
    // The position in the list matters here: the entry at index 0 must be both available and the
    // Archer, so reordering the heroes breaks this even when the data is otherwise unchanged.
    EXPECT_TRUE(heroes->AvailableHeroes[0]->IsAvailable);  // the hero of a new save
    EXPECT_EQ(heroes->AvailableHeroes[0]->HeroType, HeroType::Archer);

    const auto items = Shipped<UniversalItemsContainer>("UniversalItemsContainer.json");
    for (ItemType type :
         {ItemType::Bow, ItemType::Amulet, ItemType::Boots, ItemType::Armour, ItemType::Staff}) {
        // Only the type is set, and the other fields keep their defaults, so the lookup has to
        // succeed by type alone.
        UniversalItemInPocket owned;
        owned.ItemType = type;
        const auto kind = items->GetItemConfig(owned);
        // The configuration is dereferenced right below, so a missing one ends the test.
        ASSERT_NE(kind, nullptr) << static_cast<int>(type);
        EXPECT_FALSE(kind->Abilities.empty());
        for (RarityType rarity : ALL_RARITIES) {
            EXPECT_NE(kind->GetRarityInfo(rarity), nullptr);
            for (const auto& ability : kind->Abilities) {
                // Every ability has a modifier for every rarity, so no item logs missing data.
                const auto& multiplyers = ability->UniversalItemAbility->ModifierData->Multiplyers;
                EXPECT_TRUE(std::any_of(multiplyers.begin(), multiplyers.end(),
                                        [&](const auto& m) { return m->RarityType == rarity; }));
            }
        }
    }
    const auto rarities = Shipped<RarityConfig>("RarityConfig.json");
    for (RarityType rarity : ALL_RARITIES) EXPECT_NE(rarities->GetRarityConfigData(rarity), nullptr);
    const auto scrolls = Shipped<ScrollConfigCollection>("ScrollConfigCollection.json");
    for (ScrollType scroll : {ScrollType::ArmourScroll, ScrollType::WeaponScroll, ScrollType::AmuletScroll,
                              ScrollType::BootsScroll}) {
        EXPECT_NE(scrolls->GetScrollIconByType(scroll), nullptr);
    }
    const auto stats = Shipped<UniversalItemStatsConfig>("UniversalItemStatsConfig.json");
    EXPECT_NE(stats->GetVisuals(ItemStatType::HealthIncrease), nullptr);
    EXPECT_NE(stats->GetVisuals(ItemStatType::DamageIncrease), nullptr);
    // The result is dropped on purpose; the check made inside Shipped, that the file loads without
    // errors or unknown keys, is the whole test for this one.
    Shipped<ItemsAbilitiesIconsConfig>("ItemsAbilitiesIconsConfig.json");

    const auto inRun = Shipped<GameXP_ConfigsContainer>("GameXP_ConfigsContainer.json");
    ASSERT_FALSE(inRun->_availableXPLevelConfigs.empty());
    // Starts at 1 because each entry is compared with the one before it. The thresholds must rise
    // strictly, so 100 followed by 100 fails.
    for (size_t i = 1; i < inRun->_availableXPLevelConfigs.size(); ++i) {
        EXPECT_GT(inRun->_availableXPLevelConfigs[i]->MaxXPToReach,
                  inRun->_availableXPLevelConfigs[i - 1]->MaxXPToReach);
    }
    const auto talents = Shipped<TalentsXP_ConfigsContainer>("TalentsXP_ConfigsContainer.json");
    ASSERT_FALSE(talents->_availableXPLevelConfigs.empty());
    for (const auto& rank : talents->_availableXPLevelConfigs) {
        // Talent ranks only need a positive threshold; unlike the in-run levels above, they are
        // not compared with one another.
        EXPECT_GT(rank->MaxXPToReach, 0);
        EXPECT_FALSE(rank->AvailableTalents.empty());
        for (const auto& talent : rank->AvailableTalents) {
            // One of the two increments is enough, so a talent may raise health only or damage
            // only, but not neither.
            EXPECT_TRUE(talent->HP_Increment > 0 || talent->DAMAGE_Increment > 0);
        }
        // A rank may have no super talent at all, but one that is present must name a real type.
        if (rank->SuperTalent) {
            EXPECT_NE(rank->SuperTalent->SuperTalentType, SuperTalentType::None);
        }
    }
}
