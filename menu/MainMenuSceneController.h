#pragma once

#include "engine/di/IInitializable.h"

// The main menu's entry: reports the game start each time the menu's container initialises.
class MainMenuSceneController : public eng::IInitializable {
public:
    void Initialize() override;
};
