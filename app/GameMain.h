#pragma once

namespace eng {
class Application;
class Scene;
}  // namespace eng

// The composition root: registers the three build scenes and builds the application container before
// the boot scene loads. A start-up that cannot open the main menu (the content folder missing, the
// container or the boot or main-menu scene failing to build, the menu not open after
// MAIN_MENU_DEADLINE_SECONDS) fails the application's start-up with that cause.
class GameMain {
public:
    GameMain() = delete;

    static constexpr double MAIN_MENU_DEADLINE_SECONDS = 60.0;

    // Registers scenes 0 (boot), 1 (main menu) and 2 (game scene) and the application start-up.
    static void Register(eng::Application& app);

    // Builds the objects that live for the whole run and the application container.
    static void BuildProjectContext();
    static void BuildBootScene(eng::Scene& scene);
    static void BuildMainMenuScene(eng::Scene& scene);
    static void BuildGameScene(eng::Scene& scene);

private:
    static void BuildProjectContextObjects();
    static void WatchForTheMainMenu();
};
