#pragma once

// What the level test panel asks of the hero: stop and resume shooting. The hero's controller implements it.
class IPlayerShootingSwitch {
public:
    virtual ~IPlayerShootingSwitch() = default;
    virtual void StopShooting() = 0;
    virtual void ResumneShooting() = 0;
};
