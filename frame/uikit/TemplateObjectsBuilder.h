#pragma once

#include "frame/devtools/DeveloperToolsBuilder.h"
#include "frame/uikit/UiKitBuilder.h"

namespace eng {
class Application;
class Container;
class Transform;
}  // namespace eng

class MenuUI;
namespace Installers {
class ApplicationInstaller;
}
namespace Nordvik::Perfomance {
class AdaptivePerformanceController;
}

// The application-wide objects of the template kit: MenuUI's screens, the hidden developer tools and the
// adaptive quality controller, built with the project context and handed their services once the
// application container is built.
class TemplateObjectsBuilder {
public:
    struct Objects {
        UiKitBuilder::MenuScreens Screens;
        Nordvik::DeveloperUtilities::DeveloperToolsBuilder::Tools Tools;
        Nordvik::Perfomance::AdaptivePerformanceController* Quality = nullptr;
    };

    // Start-up hooks of the kit: the safe area before the first scene loads, the debug overlay's drawing.
    static void Register(eng::Application& app);
    // Builds the objects under `root` and gives MenuUI its screens.
    static Objects Build(eng::Transform& root, MenuUI& menuUI);
    // Hands the objects their services from the built application container.
    static void Inject(const Objects& objects, eng::Container& container);
};
