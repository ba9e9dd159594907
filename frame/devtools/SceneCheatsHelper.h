#pragma once

#include <memory>

#include "engine/core/Component.h"

class GameplayStateMachine;

namespace Nordvik::DeveloperUtilities {
class QAConsole;
}

// Gives the QA console the win and lose commands of the running scene.
class SceneCheatsHelper : public eng::Component {
public:
    Nordvik::DeveloperUtilities::QAConsole* _qaConsole = nullptr;
    std::shared_ptr<GameplayStateMachine> _gameplayStateMachine;

    void Start() override;
    void WinUI();
    void LoseUI();
};
