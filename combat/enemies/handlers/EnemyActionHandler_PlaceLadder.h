#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnemyMasterBrain;
class ILadderDropArea;

// The ladder carrier, untargetable while it runs with its ladder, sets it against the wall at a drop area.
class EnemyActionHandler_PlaceLadder : public eng::Component, public IEnemyActionHandler {
public:
    eng::Ref<eng::Transform> _fakeLadder;  // the ladder it carries

    void Initialize(EnemyMasterBrain* enemyBrain);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override {}
    void ResumeHandler() override {}
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}
    void CreateLadder(ILadderDropArea* creationArea);
    void ForceRemoveLadder();

    bool IsHandlerActive() const { return _isHandlerActive; }

private:
    void HideFakeLadder();

    EnemyMasterBrain* _enemyBrain = nullptr;
    bool _isHandlerActive = false;
};
