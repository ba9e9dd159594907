#pragma once

// One in-run level: the points that complete it.
class GameXP_LevelConfig {
public:
    int MaxXPToReach = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("MaxXPToReach", &GameXP_LevelConfig::MaxXPToReach);
    }
};
