/*
 * Checks that installing the gameplay bindings gives each scene its own state machine, already in
 * GameState once the container is built. Two scene containers are built in turn under one
 * application container, and the captured log shows the order of initialisation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "frame/installers/GameplayInstaller.h"
#include "frame/startup/MenuUI.h"
#include "frame/statemachine/gameplay/GameState.h"
#include "frame/statemachine/gameplay/GameplayStateMachine.h"

namespace {

// Stands for a scene controller bound after the gameplay bindings.
class SceneController : public eng::IInitializable {
public:
    // The log line serves as a marker for when this binding is initialised.
    void Initialize() override { eng::Log::Info("scene controller initialised"); }
};

}  // namespace

TEST(GameplayInstaller, EachSceneEntersItsOwnGameStateBeforeItsLaterBindingsInitialise) {
    eng::Application app;
    eng::Container application;
    // Bound in the parent, so both scene containers can reach the one MenuUI.
    application.BindInstance(eng::GameObject::Create("MenuUI")->AddComponent<MenuUI>()).AsSingle();
    eng::LogCapture capture;
    // Holding the machines keeps the first alive after its container is gone, so the second cannot
    // reuse its address and the comparison below means something.
    std::vector<std::shared_ptr<GameplayStateMachine>> machines;
    for (int scene = 0; scene < 2; ++scene) {
        eng::Container container(&application);
        Installers::GameplayInstaller().InstallBindings(container);
        // Bound after the installer, so its line must follow the state's line.
        container.BindInterfacesAndSelfTo<SceneController>().AsSingle();
        container.Build();
        machines.push_back(container.Resolve<GameplayStateMachine>());
        EXPECT_NE(dynamic_cast<const GameState*>(machines.back()->CurrentState()), nullptr);
    }
    EXPECT_NE(machines[0], machines[1]);
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              (std::vector<std::string>{"[###] GameState entered", "scene controller initialised",
                                        "[###] GameState entered", "scene controller initialised"}));
}
