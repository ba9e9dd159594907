#pragma once

#include <glm/vec3.hpp>
#include <memory>

class MovementData;
class WallHero;

// Builds the game scene's hero: a capsule body with a head and a bow on a character controller, its
// mover, the on-screen stick that drives it, and the camera that follows it.
class WallHeroBuilder {
public:
    // Where the hero stands when the level starts (feet on the wall top, facing the field).
    static constexpr glm::vec3 START_POSITION{-8.0f, 4.1f, -0.3f};

    static WallHero* Build(std::shared_ptr<MovementData> movementData);
};
