/*
 * Returns one static override, so its address and cached opposite are shared by all callers.
 */
#include "movement/animator/AnimationOverride.h"

#include "movement/utils/AnimatorParameters.h"

AnimationOverrideData& AnimationOverride::ToSprint() {
    static AnimationOverrideData toSprint(
        TO_SPRINT_PRIORITY, {{AnimatorParameters::Moving, AnimatorParameters::Sprinting, 0.3f}});
    return toSprint;
}
