#pragma once

#include <vector>

// Move-speed ability steps. Designer data; every number comes from the content file.
class BuffData_PlayerMoveSpeed {
public:
    // Per level: factor on the hero's authored forward speed.
    std::vector<float> MoveSpeedmultiplyer_Steps;

    template <typename F>
    static void DescribeFields(F& field) {
        field("MoveSpeedmultiplyer_Steps", &BuffData_PlayerMoveSpeed::MoveSpeedmultiplyer_Steps);
    }
};
