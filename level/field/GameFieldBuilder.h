#pragma once

namespace eng {
class Container;
}
class EnemySpawnerWidget;

// The field in front of the wall: its navigation mesh (the ground walkable, the wall and towers
// blocking), the eight unit spawn points with their wall points, the three ice points, the giant's activation
// zone along the wall, the throwers' and archers' lines and the spawner.
class GameFieldBuilder {
public:
    static constexpr float SPAWN_LINE_Z = 38.0f;  // far edge of the field where units appear
    static constexpr float WALL_LINE_Z = 2.2f;    // just in front of the parapet, where units start climbing
    static constexpr float ICE_LINE_Z = 16.0f;
    static constexpr float SPAWN_SPACING = 3.2f;     // the eight lanes fit between the towers
    static constexpr float GIANT_ZONE_DEPTH = 6.0f;  // from the wall line out: where the giant may punch
    // Barrel throwers throw once as they cross this line, then run on.
    static constexpr float THROW_LINE_Z = 14.0f;
    // Archers stop at this line and shoot from there for good: near enough to the wall, and short enough,
    // that the hero sees an archer anywhere on it from anywhere on the walkway; one that comes by wider
    // (pushed past the outer lanes) runs on and climbs.
    static constexpr float ARCHER_LINE_Z = 6.0f;
    static constexpr float ARCHER_LINE_HALF_WIDTH = 10.0f;

    // Builds the field and a spawner injected from `container` (catalogue and gang table, when bound).
    static EnemySpawnerWidget* Build(eng::Container& container);
};
