#pragma once

// The look of an area, the menu environment and its music.
enum class EnvironmentType : int {
    Forest = 0,
    Winter = 1,
};
