#pragma once

#include "engine/core/Component.h"

class BasicEnemy;

// A lasting debuff on one enemy, with a clock that the level's pause stops.
class EnemyBasicBuff : public eng::Component {
public:
    virtual void Initialize(BasicEnemy* thisEnemy, int levelIndex) = 0;
    virtual void RegisterHitAgain() = 0;
    virtual void PauseBuffsLogic() = 0;
    virtual void ResumeBuffsLogic() = 0;
};
