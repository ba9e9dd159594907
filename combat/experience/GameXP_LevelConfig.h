#pragma once

// One in-run level: the points that complete it.
class GameXP_LevelConfig {
public:
    int MaxXPToReach = 0;
};
