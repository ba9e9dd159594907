#pragma once

#include <optional>

// What the save helper needs of an area's configuration to tell whether the area is complete or
// unlocked. The area configurations live in a higher folder and implement it.
class IGameAreaProgressRules {
public:
    struct AreaProgressRules {
        int LevelCount = 0;
        bool IsLimitByAreaProgress = false;
        int CompleteAreaIndexToUnlock = 0;
    };

    virtual ~IGameAreaProgressRules() = default;

    // The rules of the area at `areaIndex`, or nothing (logged) when there is no such area.
    virtual std::optional<AreaProgressRules> GetAreaProgressRules(int areaIndex) const = 0;
};
