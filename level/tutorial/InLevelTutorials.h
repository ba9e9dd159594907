#pragma once

#include "level/tutorial/GameplayFTUEController.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
namespace Pooling {
class IPoolService;
}

// Builds the game scene's in-level hints: the tutorial controller, its overlay (a screen canvas of its own),
// the arrow trail and the drag-to-move hint over the joystick's corner of the screen. Ladders placed on the
// wall (SiegeSceneContext::OnStairsSetup) reach the ladder hint.
class InLevelTutorials {
public:
    struct Wiring {
        eng::Transform* Player = nullptr;
        // The experience bar's object, lifted above the shade at the first kill.
        eng::GameObject* ExperienceBar = nullptr;
        // The spawner's kill event (EnemySpawnerWidget::OnEnemyDiedTriggered).
        eng::Event<int>* EnemyDied = nullptr;
        GameplayFTUEController::HintPause Pause;
        // Arrows come from this pool when given (the template "PathHintArrow" is registered by Build).
        Pooling::IPoolService* PoolService = nullptr;
        eng::Container* Container = nullptr;
        // The overlay's canvas order: above the HUD, below the level's pop-ups.
        int SortingOrder = 50;
    };

    static GameplayFTUEController* Build(const Wiring& wiring);
};
