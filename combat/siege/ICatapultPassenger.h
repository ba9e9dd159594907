#pragma once

#include <glm/vec3.hpp>

// A unit other than a regular enemy that a catapult can seat and throw (on the unit's own object);
// regular enemies fly by their brain.
class ICatapultPassenger {
public:
    virtual ~ICatapultPassenger() = default;
    virtual bool CanLaunchInCatapult() const = 0;
    // The catapult has put it in the bucket and parented it there.
    virtual void SitInCatapult() = 0;
    // Detached from the bucket: flies to `landPoint` in `flyDuration` seconds.
    virtual void CatapultLaunchFly(const glm::vec3& landPoint, float flyDuration) = 0;
};
