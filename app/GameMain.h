#pragma once

namespace eng {
class Application;
class Scene;
}  // namespace eng

// The composition root: registers the three build scenes and builds the application container before
// the boot scene loads.
class GameMain {
public:
    GameMain() = delete;

    // Registers scenes 0 (boot), 1 (main menu) and 2 (game scene) and the application start-up.
    static void Register(eng::Application& app);

    // Builds the objects that live for the whole run and the application container.
    static void BuildProjectContext();
    static void BuildBootScene(eng::Scene& scene);
    static void BuildMainMenuScene(eng::Scene& scene);
    static void BuildGameScene(eng::Scene& scene);
};
