/*
 * Looks up state replacements and builds the reverse set on demand. GetOppositeCached makes the
 * origin own its opposite, which only points back, so asking either one returns the other.
 */
#include "movement/animator/AnimationOverrideData.h"

bool AnimationOverrideData::HasOverriddenAnimation(int animation, AnimationSwitchData& result) const {
    for (const AnimationSwitchData& entry : _switchAnimationData) {
        // The first matching entry wins; a miss resets the result.
        if (entry.AnimationToSwitch != animation) continue;
        result = entry;
        return true;
    }
    result = {};
    return false;
}

AnimationOverrideData* AnimationOverrideData::GetOppositeCached() {
    if (_opposite == nullptr) {
        _ownedOpposite = CreateOppositeFor(this);
        _opposite = _ownedOpposite.get();
    }
    return _opposite;
}

std::unique_ptr<AnimationOverrideData> AnimationOverrideData::CreateOppositeFor(
    AnimationOverrideData* origin) {
    std::vector<AnimationSwitchData> swapped;
    swapped.reserve(origin->_switchAnimationData.size());
    for (const AnimationSwitchData& entry : origin->_switchAnimationData) swapped.push_back(entry.Opposite());
    auto opposite = std::make_unique<AnimationOverrideData>(origin->_priority, std::move(swapped));
    // Without this link, the opposite would build a third set instead of returning its origin.
    opposite->_opposite = origin;
    return opposite;
}
