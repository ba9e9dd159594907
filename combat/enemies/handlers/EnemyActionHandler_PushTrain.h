#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"

class EnemyMasterBrain;

// Pushes the siege train, shielded by it (untargetable), until the train dies.
class EnemyActionHandler_PushTrain : public eng::Component, public IEnemyActionHandler {
public:
    void Initialize(EnemyMasterBrain* brain) { _brain = brain; }
    void Enter() override;
    void Exit() override;
    void PauseHandler() override {}
    void ResumeHandler() override {}
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}

private:
    EnemyMasterBrain* _brain = nullptr;
};
