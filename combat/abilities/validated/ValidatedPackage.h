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

// A package whose kind also has shared (not per-level) effect data.
template <typename TData, typename TGeneral>
class ValidatedBuffPackage : public ValidatedPackage<TData> {
public:
    // The configuration's own object; never changed through the package.
    const TGeneral* BuffGeneralData = nullptr;
};
