/*
 * Names the four straight and four diagonal swipe directions, plus None.
 */
#pragma once

enum class SwipeDirection {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpRight = 5,
    UpLeft = 6,
    DownRight = 7,
    DownLeft = 8
};
