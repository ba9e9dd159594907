#pragma once

// The castle wall as the level controller drives it.
class ILevelWall {
public:
    virtual ~ILevelWall() = default;
    virtual void Initialize() = 0;
    // A revive clears the wall: every enemy on it dies.
    virtual void KillAllOnWall() = 0;
    virtual void TryToImproveWallToLevel(int targetIndex, bool needParticles) = 0;
};

// The barricade in front of the wall.
class ILevelBarricade {
public:
    virtual ~ILevelBarricade() = default;
    virtual void Initialize() = 0;
    virtual void TryToImproveWallToLevel(int targetIndex) = 0;
};
