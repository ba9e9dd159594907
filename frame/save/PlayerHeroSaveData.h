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
    eng::nrbf::List<::HeroType> PurchasedHeroes{::HeroType::Archer};
    std::shared_ptr<UniversalItemInPocket> EquippedUniversal_Weapon =
        std::make_shared<UniversalItemInPocket>();
    std::shared_ptr<UniversalItemInPocket> EquippedUniversal_Armour;  // null: empty slot
    std::shared_ptr<UniversalItemInPocket> EquippedUniversal_Amulet;
    std::shared_ptr<UniversalItemInPocket> EquippedUniversal_Boots;
    eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>> ItemsInPockets;
    eng::nrbf::Dictionary<ScrollType, int> ScrollsInPocket;
};

template <>
struct eng::nrbf::ClassInfo<PlayerHeroSaveData> {
    static constexpr std::string_view Name = "PlayerHeroSaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("HeroType", record.HeroType);
        visit("PurchasedHeroes", record.PurchasedHeroes);
        visit("EquippedUniversal_Weapon", record.EquippedUniversal_Weapon);
        visit("EquippedUniversal_Armour", record.EquippedUniversal_Armour);
        visit("EquippedUniversal_Amulet", record.EquippedUniversal_Amulet);
        visit("EquippedUniversal_Boots", record.EquippedUniversal_Boots);
        visit("ItemsInPockets", record.ItemsInPockets);
        visit("ScrollsInPocket", record.ScrollsInPocket);
    }
};
