#pragma once

#include <memory>
#include <vector>

#include "movement/animator/AnimationSwitchData.h"

// A prioritised set of state replacements; with its opposite (every replacement swapped) it forms one
// fixed pair, so adding one removes the other.
class AnimationOverrideData {
public:
    AnimationOverrideData(int priority, std::vector<AnimationSwitchData> switchData)
        : _priority(priority), _switchAnimationData(std::move(switchData)) {}
    virtual ~AnimationOverrideData() = default;

    int Priority() const { return _priority; }
    // Ascending priority: negative when this comes first.
    virtual int CompareTo(const AnimationOverrideData& other) const { return _priority - other._priority; }
    bool HasOverriddenAnimation(int animation, AnimationSwitchData& result) const;
    AnimationOverrideData* GetOppositeCached();
    static std::unique_ptr<AnimationOverrideData> CreateOppositeFor(AnimationOverrideData* origin);

private:
    int _priority;
    std::vector<AnimationSwitchData> _switchAnimationData;
    // Owned when built by this override; a pointer back to the origin when this is the opposite.
    std::unique_ptr<AnimationOverrideData> _ownedOpposite;
    AnimationOverrideData* _opposite = nullptr;
};
