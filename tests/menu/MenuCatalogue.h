/*
 * Builds a small hand-written set of game configuration and registers it with the shared
 * configuration helper as soon as a catalogue is constructed. The constructor fills the heroes,
 * item kinds, rarities, scrolls, ability names and areas in turn, then hands the same shared
 * pointers over through Install. Because the helper is given those pointers rather than separate
 * data, a test can edit an entry through a member later, such as a hero's flags or the bow's
 * abilities. The area container comes from the caller and is filled in place, so a save facade
 * made with it sees the areas too.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/items/ItemFixtures.h"

namespace menutest {

// Small heroes, items, rarities, scrolls and areas for the hero and inventory screens, handed to the
// configuration helper as the application installer does.
struct MenuCatalogue {
    std::shared_ptr<HeroDataConfigCollection> Heroes = std::make_shared<HeroDataConfigCollection>();
    std::shared_ptr<ScrollConfigCollection> Scrolls = std::make_shared<ScrollConfigCollection>();
    std::shared_ptr<RarityConfig> Rarities = std::make_shared<RarityConfig>();
    std::shared_ptr<ItemsAbilitiesIconsConfig> AbilityNames = std::make_shared<ItemsAbilitiesIconsConfig>();
    std::shared_ptr<UniversalItemsContainer> Items = std::make_shared<UniversalItemsContainer>();
    std::shared_ptr<UniversalItemStatsConfig> Stats = std::make_shared<UniversalItemStatsConfig>();
    // Has no default object because it has to be the very container that the save facade holds; a
    // separate one would leave the facade without areas.
    std::shared_ptr<GameAreaConfigContainer> Areas;
    std::shared_ptr<UniversalItem> Bow, Armour, Boots, Amulet;

    // Writes the price through PurchasePrice, so HeroDataConfig has to create that object itself.
    // Fields not set here keep their defaults.
    static std::shared_ptr<HeroDataConfig> Hero(HeroType type, const std::string& name, int health,
                                                int damage, int price,
                                                CurrencyType currency = CurrencyType::Coins) {
        auto hero = std::make_shared<HeroDataConfig>();
        hero->HeroType = type;
        hero->HeroName = name;
        hero->HeroIcon = "Hero_" + name;
        hero->Default_HelathAmount = health;
        hero->Default_Damage = damage;
        hero->PurchasePrice->CurrencyType = currency;
        hero->PurchasePrice->CurrencyAmount = price;
        return hero;
    }

    // `areas` is the container the save facade was made with; the catalogue fills it.
    explicit MenuCatalogue(std::shared_ptr<GameAreaConfigContainer> areas) : Areas(std::move(areas)) {
        // The order matters: tests reach Ninja as index 1. Archer costs nothing, and the other two
        // prices use different currencies so both kinds can be shown.
        Heroes->AvailableHeroes = {Hero(HeroType::Archer, "Archer", 100, 10, 0),
                                   Hero(HeroType::Ninja, "Ninja", 85, 8, 500),
                                   Hero(HeroType::Wizard, "Wizard", 90, 14, 60, CurrencyType::Crystals)};
        using namespace item_fixtures;
        // Upgrades cost 100 coins and 2 weapon scrolls at level 0 (the fixtures' rarity data).
        Bow =
            Kind(ItemType::Bow, ItemStatType::DamageIncrease, 4, {RarityType::Common, RarityType::Uncommon});
        // With the Archer's damage of 10, this bow's 4 at Common and level 0 gives the total of 14
        // that the tests expect.
        Bow->ItemCategory = ItemCategory::Weapon;
        Bow->ItemIcon = "Item_Bow";
        Bow->ItemName = "Hunter's Bow";
        Armour =
            Kind(ItemType::Armour, ItemStatType::HealthIncrease, 20, {RarityType::Common, RarityType::Rare});
        Armour->ItemCategory = ItemCategory::Armour;
        Armour->ItemIcon = "Item_Armour";
        Boots = Kind(ItemType::Boots, ItemStatType::HealthIncrease, 5, {RarityType::Common});
        Boots->ItemCategory = ItemCategory::Boots;
        Boots->ItemIcon = "Item_Boots";
        Amulet = Kind(ItemType::Amulet, ItemStatType::HealthIncrease, 10, {RarityType::Common});
        // Type and category are separate enums, and the amulet is filed under the Ring category.
        Amulet->ItemCategory = ItemCategory::Ring;
        Amulet->ItemIcon = "Item_Amulet";
        Items->AllItems = {Bow, Armour, Boots, Amulet};
        for (RarityType rarity :
             {RarityType::Common, RarityType::Uncommon, RarityType::Rare, RarityType::Epic}) {
            auto data = std::make_shared<RarityConfigData>();
            data->RarityType = rarity;
            data->RarityName = eng::EnumToString(rarity);
            // The red channel follows the enum's number, so rarities differ in colour: value 0
            // gives 0.1 and value 3 gives 0.4.
            data->RarityColor =
                ColorSerializable(glm::vec4(0.1f * (static_cast<float>(rarity) + 1.0f), 0.5f, 0.5f, 1.0f));
            Rarities->RarityConfigs.push_back(data);
        }
        for (ScrollType type :
             {ScrollType::WeaponScroll, ScrollType::ArmourScroll, ScrollType::BootsScroll}) {
            auto scroll = std::make_shared<ScrollConfig>();
            scroll->ScrollType = type;
            scroll->ScrollIcon = "Scroll_" + eng::EnumToString(type);
            Scrolls->_availableScrolls.push_back(scroll);
        }
        // The display name is the enum's own text, which is why tests expect labels such as
        // "RunSpeed". An ability type outside this list has no name entry here.
        for (ItemAbilityType type : {ItemAbilityType::HealthIncrease, ItemAbilityType::RunSpeed,
                                     ItemAbilityType::AdditionalMoney, ItemAbilityType::ReloadTime}) {
            auto name = std::make_shared<ItemAbilityInfoConfig>();
            name->ItemAbilityType = type;
            name->ItemAbilityName = eng::EnumToString(type);
            AbilityNames->ItemAbilitiesConfig.push_back(name);
        }
        auto forest = std::make_shared<GameAreaConfig>();
        forest->AreaName = "Forest";
        // Gives the area three level entries without any content, enough where just the number of
        // levels counts.
        forest->AreaLevelsConfig.resize(3);
        auto winter = std::make_shared<GameAreaConfig>();
        winter->AreaName = "Winter";
        winter->IsLimitByAreaProgress = true;
        // Index 0 is Forest in the list assigned below, so swapping the two areas would make
        // Winter wait for itself.
        winter->CompleteAreaIndexToUnlock = 0;
        winter->AreaLevelsConfig.resize(3);
        // Assigns into the caller's container, replacing what it held, and so needs a non-null
        // pointer. Indexes become 0 for Forest and 1 for Winter.
        Areas->GameAreasConfig = {forest, winter};
        Install();
    }

    // Can be called again to put this catalogue back after something else has initialised the
    // helper. The ability trees are a new, unfilled object on each call, as no member keeps them.
    void Install() {
        CharacterSelectionTabConfigsHelper::Instance()->Initialize(
            Heroes, Scrolls, Rarities, AbilityNames, Items, Stats, std::make_shared<AbilitiesTreesConfig>());
    }
};

}  // namespace menutest
