/*
 * Holds what the hero owns and wears as one section of the game save, and passes each field's name
 * and member pointer to whatever visitor the codec supplies. SaveData creates it with defaults,
 * and PlayerHeroSaveDataController hands out the same shared object, so edits are live and reach
 * disk at the next SaveGame.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "engine/serial/nrbf/Dictionary.h"
#include "engine/serial/nrbf/List.h"
#include "frame/save/HeroType.h"
#include "frame/save/SaveLibrary.h"
#include "frame/save/ScrollType.h"
#include "frame/save/UniversalItemInPocket.h"

// The hero, the heroes bought, equipped and owned items, scrolls.
class PlayerHeroSaveData {
public:
    ::HeroType HeroType = ::HeroType::Archer;
    // Starts with the hero that HeroType selects, so a new save never has an unowned hero
    // selected.
    eng::nrbf::List<::HeroType> PurchasedHeroes{::HeroType::Archer};
    // A new save wears a default item, a Common Bow of level 0, while the other three slots start
    // null. The load check does not look inside this record, so a file with null slots is
    // accepted.
    std::shared_ptr<UniversalItemInPocket> EquippedUniversal_Weapon =
        std::make_shared<UniversalItemInPocket>();
    std::shared_ptr<UniversalItemInPocket> EquippedUniversal_Armour;  // null: empty slot
    std::shared_ptr<UniversalItemInPocket> EquippedUniversal_Amulet;
    std::shared_ptr<UniversalItemInPocket> EquippedUniversal_Boots;
    eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>> ItemsInPockets;
    eng::nrbf::Dictionary<ScrollType, int> ScrollsInPocket;

    template <typename F>
    static void DescribeFields(F& field) {
        field("HeroType", &PlayerHeroSaveData::HeroType);
        field("PurchasedHeroes", &PlayerHeroSaveData::PurchasedHeroes);
        field("EquippedUniversal_Weapon", &PlayerHeroSaveData::EquippedUniversal_Weapon);
        field("EquippedUniversal_Armour", &PlayerHeroSaveData::EquippedUniversal_Armour);
        field("EquippedUniversal_Amulet", &PlayerHeroSaveData::EquippedUniversal_Amulet);
        field("EquippedUniversal_Boots", &PlayerHeroSaveData::EquippedUniversal_Boots);
        field("ItemsInPockets", &PlayerHeroSaveData::ItemsInPockets);
        field("ScrollsInPocket", &PlayerHeroSaveData::ScrollsInPocket);
    }
};

template <>
struct eng::nrbf::ClassInfo<PlayerHeroSaveData> {
    static constexpr std::string_view Name = "PlayerHeroSaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
