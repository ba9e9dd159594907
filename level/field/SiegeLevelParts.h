#pragma once

#include <memory>

class GameSceneObjectsMaster;
class ILevelWall;
class ILevelBarricade;
namespace eng {
class Container;
}

// The wall and the barricade as the level controller drives them, built with the rest of the siege
// (SiegeSceneInstaller) and registered with the scene's registry.
struct SiegeLevelParts {
    std::shared_ptr<ILevelWall> Wall;
    std::shared_ptr<ILevelBarricade> Barricade;

    static SiegeLevelParts Build(eng::Container& container, GameSceneObjectsMaster& master);
};
