#pragma once

// One wall level. Designer data; every number comes from the content file.
class WallImprovementConfigData {
public:
    // Factor on the time enemies need to climb the wall.
    float ClimbTimeMultiplyer{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("ClimbTimeMultiplyer", &WallImprovementConfigData::ClimbTimeMultiplyer);
    }
};
