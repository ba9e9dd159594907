#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class EnemyMasterBrain;
class IBarricadeClimbSpot;

// Over the barricade: up to its top and down the far side, back onto the field.
class EnemyActionHandler_ClimbBarricade : public eng::Component, public IEnemyActionHandler {
public:
    static constexpr float MOVE_TO_START_OF_CLIMB_DURATION = 0.2f;

    void Initialize(EnemyMasterBrain* enemyBrain);
    // Each half takes `climbTime` as given (0 crosses it at once).
    void InitializeWithClimbData(IBarricadeClimbSpot* barricade, float climbTime);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}
    void PlaceEnemuyBackToFloor();

    float ClimbTimeUp() const { return _climbTime_up; }
    float ClimbTimeDown() const { return _climbTime_down; }

private:
    EnemyMasterBrain* _enemyBrain = nullptr;
    glm::vec3 _barricadeClimbPoint_Start{0.0f};
    glm::vec3 _barricadeClimbPoint_Top{0.0f};
    glm::vec3 _barricadeClimbPoint_Finish{0.0f};
    glm::vec3 _rotationUp{0.0f};
    glm::vec3 _rotationDown{0.0f};
    glm::vec3 _rotationAfter{0.0f};
    eng::SequencePtr _climbSequence;
    float _climbTime_up = 0.0f;
    float _climbTime_down = 0.0f;
};
