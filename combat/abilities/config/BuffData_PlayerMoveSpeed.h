#pragma once

#include <vector>

// Move-speed ability steps. Designer data; every number comes from the content file.
class BuffData_PlayerMoveSpeed {
public:
    // Per level: factor on the hero's authored forward speed.
    std::vector<float> MoveSpeedmultiplyer_Steps;
};
