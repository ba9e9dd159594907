/*
 * Empty class: a default constructor and nothing else.
 */
#pragma once

class GameResources {
public:
    GameResources() = default;
};
