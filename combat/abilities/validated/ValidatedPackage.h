#pragma once

#include <map>

// The validated levels of one ability kind: every level from 0 to MaxLevelIndexProvided has a record.
template <typename TData>
class ValidatedPackage {
public:
    using Data = TData;

    int MaxLevelIndexProvided = -1;
    std::map<int, TData> LevelIndexToConfigData;
};
