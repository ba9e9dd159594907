#pragma once

#include <vector>

#include "combat/hero/skins/PlayerSkin.h"

class MainMenuSkinHandler;
namespace eng {
class Transform;
}

// Builds the five heroes' models side by side at one spot, each as a skin with its weapon parts.
class HeroSkinsBuilder {
public:
    HeroSkinsBuilder() = delete;

    // One skin per hero kind, in the order of HeroType, models under `parent`, all shown.
    static std::vector<PlayerSkin> BuildSkins(eng::Transform* parent);

    // The main menu's hero model under `parent`: the five skins, a MainMenuSkinHandler with every weapon
    // kind's clips, and the selected hero shown standing in its idle.
    static MainMenuSkinHandler* BuildMainMenuModel(eng::Transform* parent);
};
