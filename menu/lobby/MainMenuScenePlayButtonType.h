#pragma once

#include <cstdint>

// The lobby's main button: play the next level, restart a completed area, or locked.
enum class MainMenuScenePlayButtonType : std::int32_t { PlayLevel = 0, RestartAre = 1, Locked = 2 };
