#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class GameSceneObjectsMaster;

// The points the enemies and bosses steer by: the middle of the field, the wall's middle on the walkway,
// the walkway line where the giant's marks lie, and the barrel thrower's stops across the field.
class FieldScenePoints {
public:
    static constexpr glm::vec3 MAIN_POINT{0.0f, 0.0f, 20.0f};
    static constexpr glm::vec3 WALL_CENTER_POINT{0.0f, 4.1f, 0.0f};
    // The giant's marks lie along the hero's walkway.
    static constexpr glm::vec3 GIANT_HIT_WIDGET_SPAWN_POINT{0.0f, 4.1f, -0.3f};
    // The barrel thrower's stops (x, z on the ground): an arc across the near field, each within the
    // hero's sight from anywhere on the walkway, so a thrower never stands throwing out of reach of
    // the hero's shots.
    static constexpr std::array<glm::vec2, 6> BARREL_THROWER_STOPS{{
        {-7.5f, 13.0f},
        {-4.5f, 16.5f},
        {-1.5f, 19.0f},
        {1.5f, 19.0f},
        {4.5f, 16.5f},
        {7.5f, 13.0f},
    }};

    // Creates the points under a "ScenePoints" object and hands them to the registry.
    static void Build(GameSceneObjectsMaster& master);
};
