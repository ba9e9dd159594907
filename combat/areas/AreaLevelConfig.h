#pragma once

// One level of an area (its waves).
class AreaLevelConfig {
public:
    template <typename F>
    static void DescribeFields(F& /*field*/) {}
};
