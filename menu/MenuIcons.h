#pragma once

// The main menu's icons drawn in code into the sprite library: the tab icons "menu_tab_store",
// "menu_tab_hero", "menu_tab_lobby", "menu_tab_talents", "menu_tab_soon"; the tab backgrounds
// "menu_tab_active" and "menu_tab_passive"; the wave dots "menu_wave_done", "menu_wave_open",
// "menu_wave_last_done", "menu_wave_last_open", "menu_wave_area_done", "menu_wave_area_open"; the arrows
// "menu_arrow_left", "menu_arrow_right", the "menu_lock" and the "menu_gear". Registering again repaints.
class MenuIcons {
public:
    MenuIcons() = delete;

    static void EnsureRegistered();
};
