#pragma once

// The solid parts of the game scene's wall and field: the walkway the hero runs on, the parapet on the
// field side and a low rail at the back that keep it up there, the towers at both ends and the ground.
class WallTopBuilder {
public:
    // Height of the walkway's top.
    static constexpr float WALKWAY_TOP = 4.1f;

    static void Build();
};
