#pragma once

#include <optional>
#include <vector>

#include "combat/hero/skins/PlayerSkin.h"
#include "engine/core/Component.h"

// Shows the selected hero's skin and hides the others, in the level and in the main menu.
class PlayerSkinsHandler : public eng::Component {
public:
    // Template data: at least one entry.
    std::vector<PlayerSkin> playerSkins;

    // The selected hero is the save's; without a matching skin the first entry is shown.
    virtual void Init();

    // The skin the last Init turned on; null before the first Init or with no skins.
    const PlayerSkin* ChosenSkin() const;

    // The hero selected in the save; none while no save is loaded.
    static std::optional<HeroType> SelectedHeroType();

private:
    int _chosenIndex = -1;
};
