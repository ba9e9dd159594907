#pragma once

#include <glm/vec3.hpp>
#include <memory>

class HeroDataConfig;
class PlayerController;

// Builds the game scene's hero on the wall: the five heroes' skins with the selected one shown, its mover
// and on-screen stick, the weapon handler with its sight and one weapon per kind, the animations, health
// bar, visuals and sounds, the abilities with the shield and the circling blades, and the camera rig that
// follows it sideways and shakes when it falls.
class WallHeroBuilder {
public:
    // Where the hero stands when the level starts (feet on the wall top, facing the field).
    static constexpr glm::vec3 START_POSITION{-8.0f, 4.1f, -0.3f};
    // Radius of the weapon's sight around the hero: the near two thirds of the field.
    static constexpr float SIGHT_RADIUS = 26.0f;
    // The camera never follows the hero past these x positions (the towers stand beyond them).
    static constexpr float CAMERA_MIN_X = -12.0f;
    static constexpr float CAMERA_MAX_X = 12.0f;

    // The level controller's scene passes false: the level start calls PlayerController::Initialize,
    // UnblockController and StartShootingLogic (through PlayerLevelHero). With `startsItself` the hero
    // initialises itself as the selected hero when it starts (no saved abilities but its own) and shoots:
    // for scenes without a level controller.
    static PlayerController* Build(bool startsItself);

    // The selected hero's configuration from the hero collection (the first hero when the selection is not
    // listed; a default hero without a collection).
    static std::shared_ptr<HeroDataConfig> SelectedHeroConfig();
};
