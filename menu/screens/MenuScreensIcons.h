#pragma once

// Icons of the hero, inventory and talents screens drawn in code into the sprite library: the item kinds
// "Item_Bow", "Item_Staff", "Item_Armour", "Item_Boots", "Item_Amulet"; the scrolls "Scroll_Weapon",
// "Scroll_Armour", "Scroll_Amulet", "Scroll_Boots"; the stats "Stat_Health", "Stat_Damage"; the hero
// portraits "Hero_<HeroType>"; the talents "Talent_Damage", "Talent_Health", "Talent_Speed",
// "Talent_Default" and super talents "SuperTalent_<type>", "SuperTalent_Default"; the rank badges
// "menu_rank_open", "menu_rank_locked", the lock "menu_screens_lock"; the price buttons "menu_button_active"
// and "menu_button_passive" (nine-sliced). Registering again repaints them.
class MenuScreensIcons {
public:
    MenuScreensIcons() = delete;

    static void EnsureRegistered();
};
