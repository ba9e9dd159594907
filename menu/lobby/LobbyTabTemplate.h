#pragma once

namespace eng {
class RectTransform;
}

class LobbyTab;
class LevelWaveWidget;
class AreaLevelWidget;

// The lobby tab as the scene editor would lay it out over `tabArea` (between the top bar and the tab
// bar): the area's name between the browse arrows, "WAVE" and the dot grid (one row per level, two rows
// a line), and the play, restart and locked buttons at the bottom. Built active.
class LobbyTabTemplate {
public:
    static LobbyTab* Build(eng::RectTransform& tabArea);
    // One wave dot with its three looks (the dot template).
    static LevelWaveWidget* BuildWaveDot(eng::RectTransform& parent);
    // One level's row of dots (the row template), placed for level `levelIndex` of the grid.
    static AreaLevelWidget* BuildLevelRow(eng::RectTransform& parent, int levelIndex);
};
