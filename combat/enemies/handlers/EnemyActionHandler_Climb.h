#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class EnemyMasterBrain;
class IWallClimbSpot;

// Up a fixed climbing spot of the wall or a placed ladder, then a jump onto the wall top.
class EnemyActionHandler_Climb : public eng::Component, public IEnemyActionHandler {
public:
    static constexpr float MOVE_TO_START_OF_CLIMB_DURATION = 0.2f;
    static constexpr float JUMP_TO_WALL_DURATION = 1.0f;
    static constexpr float JUMP_TO_WALL_POWER = 5.0f;

    void Initialize(EnemyMasterBrain* enemyBrain);
    // `ladder` must outlive the climb (the wall's spots and placed ladders do). A placed ladder is climbed
    // where it stands (`clampToLadderOrigin`); a wall spot where the enemy reached it.
    void InitializeWithClimbData(IWallClimbSpot* ladder, bool clampToLadderOrigin, float climbTime,
                                 std::function<void()> onLadderLeave);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}
    void TeleportEnemyToWallPoint();

    float ClimbTime() const { return _climbTime; }
    const glm::vec3& StartPoint() const { return _wallClimbPoint_Start; }
    const glm::vec3& FinishPoint() const { return _wallClimbPoint_Finish; }
    const glm::vec3& WallPoint() const { return _teleportWallPoint; }

private:
    EnemyMasterBrain* _enemyBrain = nullptr;
    glm::vec3 _wallClimbPoint_Start{0.0f};
    glm::vec3 _wallClimbPoint_Finish{0.0f};
    glm::vec3 _teleportWallPoint{0.0f};
    glm::vec3 _rotationDuring{0.0f};
    glm::vec3 _rotationAfter{0.0f};
    std::function<void()> _onLadderLeave;
    eng::SequencePtr _climbSequence;
    float _climbTime = 1.0f;
};
