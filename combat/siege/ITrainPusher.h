#pragma once

// A pusher of the siege train other than a regular enemy (on the pusher's own object); regular enemies
// are released through their brain.
class ITrainPusher {
public:
    virtual ~ITrainPusher() = default;
    // The train has died: detach, keeping the world placement, and run on as an ordinary enemy.
    virtual void ReleaseFromTrain() = 0;
};
