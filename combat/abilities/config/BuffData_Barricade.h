#pragma once

#include <string>
#include <vector>

// Barricade ability steps. Designer data; every number comes from the content file.
class BuffData_Barricade {
public:
    // Template name per level; only their number matters here.
    std::vector<std::string> BarricadeObjects;

    template <typename F>
    static void DescribeFields(F& field) {
        field("BarricadeObjects", &BuffData_Barricade::BarricadeObjects);
    }
};
