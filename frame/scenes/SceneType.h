#pragma once

#include <cstdint>

// The scenes the game opens by name.
enum class SceneType : std::int32_t { None = 0, MainMenu = 1, GameScene = 2 };
