#pragma once

#include <string>

#include "engine/ui/Joystick.h"

// The on-screen stick of a phone game: its touch area is the lower part of the screen, its circle sits
// near the bottom. The joystick component lives on the touch area, a child of the canvas it makes.
eng::Joystick* BuildOnScreenStick(const std::string& canvasName);
