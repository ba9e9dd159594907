#pragma once

class GameXP_LevelProgressionWidget;
class LevelHud;
class WavesProgressorWidget;
namespace eng {
class Container;
}

// The level's display, inside the safe area of a portrait screen: the row of wave bars with the settings
// button at the top, the in-run experience bar with its level under it, then the hero's health on the left
// and the run's coins on the right. The stick is the hero's own.
class GameHudBuilder {
public:
    static constexpr const char* WAVE_WIDGET_TEMPLATE = "GameWaveWidget";

    struct Hud {
        WavesProgressorWidget* Waves = nullptr;
        GameXP_LevelProgressionWidget* Experience = nullptr;
        LevelHud* Counters = nullptr;
    };

    static Hud Build(eng::Container& container);
};
