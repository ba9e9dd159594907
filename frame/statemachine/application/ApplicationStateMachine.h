#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "frame/statemachine/StateMachine.h"

class ApplicationStatesFactory;

// The application's states: start-up, scene loading, a scene running.
class ApplicationStateMachine : public Nordvik::StateMachine::StateMachine {
public:
    explicit ApplicationStateMachine(std::shared_ptr<ApplicationStatesFactory> applicationStatesFactory);
    static std::shared_ptr<ApplicationStateMachine> Create(eng::Container& container);

    // Builds the three states; none is entered.
    void Initialize() override;

private:
    std::shared_ptr<ApplicationStatesFactory> _applicationStatesFactory;
};
