#pragma once

class BasicEnemy;

// A placed ladder keeps the enemies on it, so that its fall takes them along.
class IClimbersLadder {
public:
    virtual ~IClimbersLadder() = default;
    virtual void AddEnemyToLadder(BasicEnemy* enemy) = 0;
    virtual void RemoveEnemyFromLadder(BasicEnemy* enemy) = 0;
};
