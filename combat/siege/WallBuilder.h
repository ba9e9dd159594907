#pragma once

class WallController;
class BarricadeController;
namespace eng {
class Container;
}

// The game scene's wall and what stands before it: the wall with its improvement models and kill zone,
// the fixed climbing spots, the barricade (hidden), the ladder drop area and the catapults' work area.
class WallBuilder {
public:
    WallBuilder() = delete;

    static constexpr float WALL_FACE_Z = 1.5f;
    static constexpr float CLIMB_SPOT_WIDTH = 3.2f;
    static constexpr int CLIMB_SPOTS = 8;
    static constexpr float LADDER_DROP_Z = 4.0f;
    static constexpr float BARRICADE_Z = 7.0f;
    static constexpr float BARRICADE_WIDTH = 27.0f;
    static constexpr float CATAPULT_WORK_Z = 13.0f;
    static constexpr int WALL_LEVELS = 3;

    struct Result {
        WallController* Wall = nullptr;
        BarricadeController* Barricade = nullptr;
    };

    // Builds it all in the active scene and readies it for a level start (base wall shown, barricade
    // hidden); ladders are made from the "DynamicLadder" template through `container`.
    static Result Build(eng::Container& container);
};
