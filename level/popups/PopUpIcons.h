#pragma once

// Icons of the game scene's pop-ups drawn in code into the sprite library: "Star", "StarEmpty", "Coin",
// "Crystal", "LevelXP" and the ability card icons "ability_<kind>". Painted once per sprite library.
class PopUpIcons {
public:
    static void EnsureRegistered();
};
