#pragma once

class MainMenuEnvironmentController;

// The menu's places per environment, over the backdrop that the scene starts with (the wall in the
// forest): trees along the forest wall, a snowed wall further along for the winter areas, a camera point
// for each, and the lift that carries the main camera between them.
class MainMenuEnvironmentBuilder {
public:
    // How far along x the winter wall stands from the forest one.
    static constexpr float WINTER_OFFSET_X = 90.0f;

    // Builds the places and puts the main camera (when there is one) on the lift.
    static MainMenuEnvironmentController* Build();
};
