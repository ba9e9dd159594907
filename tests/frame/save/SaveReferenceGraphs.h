/*
 * Reads the reference files and builds the matching save graphs in memory. Small helpers make the
 * single records, and the larger functions attach them to a fresh SaveData or, for the emptied
 * collections, to a finished rich save. The order of the add, set, remove and clear calls is part
 * of the result, because the encoded bytes depend on the history of a collection as well as its
 * contents. A shorter way to the same contents can therefore break the byte comparisons.
 */
#pragma once

// The graphs tests/nrbf-reference/Generator.cs writes with the platform's formatter, built here
// step for step so that list capacities, versions and dictionary order come out the same.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "frame/save/SaveData.h"
#include "frame/save/SettingsData.h"

namespace save_reference {

// The path starts at the source folder fixed at build time, so the tests can run from any working
// directory.
inline std::vector<std::uint8_t> ReadReference(const std::string& name) {
    return eng::File::ReadAllBytes(std::string(WW_SOURCE_DIR) + "/tests/nrbf-reference/data/" + name);
}

inline std::shared_ptr<AbilityInPocketData> Ability(AbilityCardType type, int level) {
    auto ability = std::make_shared<AbilityInPocketData>();
    ability->AbilityType = type;
    ability->AbilityLevelIndex = level;
    return ability;
}

// A new area already owns its AreaSaveData and the XP record inside it, so the values are filled
// in without creating either.
inline std::shared_ptr<GameAreaSaveDataByAreaIndex> Area(
    int index, int next, int wheels, bool complete, int xpLevel, int xpPoints,
    std::vector<std::shared_ptr<AbilityInPocketData>> abilities = {}) {
    auto area = std::make_shared<GameAreaSaveDataByAreaIndex>();
    area->AreaIndex = index;
    area->AreaSaveData->NextLevelIndex = next;
    area->AreaSaveData->WheelsWatched = wheels;
    area->AreaSaveData->WasEverComplete = complete;
    area->AreaSaveData->PlayerLevelXPData->GameXP_Level = xpLevel;
    area->AreaSaveData->PlayerLevelXPData->GameXP_Points = xpPoints;
    // Added one at a time so the list grows by its own rule. A .NET list grows to 4 slots and then
    // 8, so five abilities leave room for eight.
    for (auto& ability : abilities) {
        area->AreaSaveData->AvailableAbilities.Add(ability);
    }
    return area;
}

inline std::shared_ptr<TalentLevelPurchasedTalentsData> Talent(int level, int amount, bool super) {
    auto talent = std::make_shared<TalentLevelPurchasedTalentsData>();
    talent->TalentLevelIndex = level;
    talent->AmountOfTalentsPurchased = amount;
    talent->IsSUperTalentBought = super;
    return talent;
}

inline std::shared_ptr<UniversalItemInPocket> Item(ItemType type, int level, RarityType rarity) {
    // The braces fill the fields by position, so the order type, level, rarity must match the
    // struct.
    return std::make_shared<UniversalItemInPocket>(UniversalItemInPocket{type, level, rarity});
}

inline std::shared_ptr<SaveLoadSystem::SaveData> RichSave() {
    using A = AbilityCardType;
    auto save = std::make_shared<SaveLoadSystem::SaveData>();
    save->Resources->Coins = 12345;
    save->Resources->Crystals = 67;
    save->Progress->Level = 9;
    // Short references into the records owned by save; they stay valid while those records are not
    // replaced.
    auto& o = *save->OrvelleSaveData;
    o.SelectedArea = 1;
    o.GameAreaSaveData.Add(
        Area(0, 5, 3, true, 4, 120,
             {Ability(A::ToxicArrow, 2), Ability(A::IncreaseFireSpeed, 1), Ability(A::Ricochet, 0),
              Ability(A::MultipleArrows, 3), Ability(A::Barricade, 0)}));
    o.GameAreaSaveData.Add(Area(1, 2, 1, false, 2, 35,
                                {Ability(A::FrostArrow, 1), Ability(A::PlayerShield, 0),
                                 Ability(A::CircleBlade, 2), Ability(A::Headshot, 1)}));
    o.GameAreaSaveData.Add(
        Area(2, 0, 0, false, 0, 0,
             {Ability(A::FireArrow, 0), Ability(A::LifeDrain, 1), Ability(A::ExplosionShot, 2)}));
    auto& t = *save->TalentsXP_SaveData;
    t.TalentsXP_Level = 3;
    t.TalentsXP_Points = 410;
    t.TalentsSaveDataCollection.Add(Talent(0, 3, true));
    t.TalentsSaveDataCollection.Add(Talent(1, 3, false));
    t.TalentsSaveDataCollection.Add(Talent(2, 1, false));
    auto& h = *save->PlayerHeroSaveData;
    h.HeroType = HeroType::Ninja;
    h.PurchasedHeroes.Add(HeroType::Ninja);
    h.PurchasedHeroes.Add(HeroType::Wizard);
    // Kept in variables because the bow and the armour are each used twice, as equipped items and
    // in the pockets. A second Item call with equal values would be written as a separate object
    // and change the bytes.
    auto bow = Item(ItemType::Bow, 4, RarityType::Rare);
    auto armour = Item(ItemType::Armour, 2, RarityType::Uncommon);
    h.EquippedUniversal_Weapon = bow;
    h.EquippedUniversal_Armour = armour;
    h.EquippedUniversal_Boots = Item(ItemType::Boots, 0, RarityType::Common);
    h.ItemsInPockets.Add(bow);
    h.ItemsInPockets.Add(Item(ItemType::Amulet, 1, RarityType::Epic));
    h.ItemsInPockets.Add(armour);
    h.ItemsInPockets.Add(Item(ItemType::Staff, 0, RarityType::Common));
    h.ItemsInPockets.Add(Item(ItemType::Bow, 0, RarityType::Common));
    // The first key set is also the first one written, so swapping these two lines would change
    // the file.
    h.ScrollsInPocket.Set(ScrollType::WeaponScroll, 5);
    h.ScrollsInPocket.Set(ScrollType::ArmourScroll, 2);
    auto& f = *save->FtueProgressionSaveData;
    f.IsFirstLaunch = false;
    f.IsFirstPlayTutorialComplete = true;
    f.IsStairsTutorialComplete = true;
    return save;
}

// Fills the collections first and empties them afterwards. In .NET a cleared list keeps its slots,
// so the result is not written like a list that never held anything.
inline std::shared_ptr<SaveLoadSystem::SaveData> EmptiedCollections() {
    auto save = RichSave();
    save->PlayerHeroSaveData->ScrollsInPocket.Clear();
    save->PlayerHeroSaveData->ItemsInPockets.Clear();
    // Takes out the middle entry and then the first: talent levels 0, 1, 2 become 0, 2 and then
    // just 2.
    save->TalentsXP_SaveData->TalentsSaveDataCollection.RemoveAt(1);
    save->TalentsXP_SaveData->TalentsSaveDataCollection.RemoveAt(0);
    save->OrvelleSaveData->GameAreaSaveData[2]->AreaSaveData->AvailableAbilities.Clear();
    return save;
}

// Covers null runs of different lengths: one null, three in a row, and the 293 free slots behind 7
// entries in a list of 300. The format has a compact record for runs of up to 255 nulls, so 293
// needs the larger one.
inline std::shared_ptr<SaveLoadSystem::SaveData> NullRuns() {
    auto save = std::make_shared<SaveLoadSystem::SaveData>();
    eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>> items(300);
    items.Add(Item(ItemType::Boots, 1, RarityType::Rare));
    items.Add(nullptr);
    items.Add(Item(ItemType::Staff, 2, RarityType::Epic));
    items.Add(nullptr);
    items.Add(nullptr);
    items.Add(nullptr);
    items.Add(Item(ItemType::Amulet, 3, RarityType::Uncommon));
    // The capacity of 300 has to survive this assignment, or the long run of nulls at the end
    // would not be written.
    save->PlayerHeroSaveData->ItemsInPockets = items;
    save->OrvelleSaveData->GameAreaSaveData =
        eng::nrbf::List<std::shared_ptr<GameAreaSaveDataByAreaIndex>>(10);
    save->OrvelleSaveData->GameAreaSaveData.Add(Area(0, 1, 0, false, 1, 2));
    return save;
}

// Puts bare numbers into enum fields, among them -1, and a negative coin count, so values have to
// pass through as signed integers without being matched to a name.
inline std::shared_ptr<SaveLoadSystem::SaveData> UnnamedEnums() {
    auto save = std::make_shared<SaveLoadSystem::SaveData>();
    save->Resources->Coins = -50;
    save->PlayerHeroSaveData->HeroType = static_cast<HeroType>(9);
    save->PlayerHeroSaveData->PurchasedHeroes.Add(static_cast<HeroType>(-1));
    save->PlayerHeroSaveData->EquippedUniversal_Weapon =
        Item(static_cast<ItemType>(7), 1, static_cast<RarityType>(12));
    save->PlayerHeroSaveData->ScrollsInPocket.Set(static_cast<ScrollType>(12), 1);
    // The ability stands at positions 0 and 2 of one list and the area is added twice, so the
    // later uses must be written as references to the first.
    auto shared = Ability(static_cast<AbilityCardType>(57), 4);
    auto area = Area(3, 0, 0, false, 0, 0, {shared, Ability(AbilityCardType::Barricade, 0), shared});
    save->OrvelleSaveData->GameAreaSaveData.Add(area);
    save->OrvelleSaveData->GameAreaSaveData.Add(area);
    return save;
}

inline std::shared_ptr<SaveLoadSystem::SaveData> CollectionsGrowth() {
    auto save = std::make_shared<SaveLoadSystem::SaveData>();
    auto& scrolls = save->PlayerHeroSaveData->ScrollsInPocket;
    for (int i = 0; i < 12; i++) {
        scrolls.Set(static_cast<ScrollType>(i), i * 10);
    }
    // In a .NET dictionary the slot freed last is reused first. Key 20 therefore takes the place
    // of key 2, between 1 and 3, and the slot of key 4 stays free. Swapping the two removals would
    // move it.
    scrolls.Remove(static_cast<ScrollType>(4));
    scrolls.Remove(static_cast<ScrollType>(2));
    scrolls.Set(static_cast<ScrollType>(20), 200);
    scrolls.Set(ScrollType::WeaponScroll, 7);
    // Nine entries, 0 to 4 and then 0 to 3 again: the list keeps duplicates, and the ninth makes a
    // .NET list grow from 8 slots to 16.
    for (int i = 0; i < 9; i++) {
        save->PlayerHeroSaveData->PurchasedHeroes.Add(static_cast<HeroType>(i % 5));
    }
    return save;
}

// Changes three values and leaves VibrationEnabled at its default of true, so the file holds both
// kinds.
inline std::shared_ptr<SaveLoadSystem::SettingsData> CustomSettings() {
    auto settings = std::make_shared<SaveLoadSystem::SettingsData>();
    settings->SoundEnabled = false;
    settings->AutoQualitySettings = false;
    settings->QualitySettings = 0;
    return settings;
}

}  // namespace save_reference
