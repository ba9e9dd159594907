#pragma once

namespace eng {
class Container;
class Transform;
}  // namespace eng

class SettingsUI;

namespace Nordvik::DeveloperUtilities {

class DeveloperPanel;
class QAConsole;
class PerfomanceTester;
class DebugOverlayTool;
class DeveloperPanelEnabler;

// Builds the hidden developer panel with its access prompt and its three tools (what the scene editor
// would have laid out). Without the developer-tools setting nothing of it can be reached.
class DeveloperToolsBuilder {
public:
    struct Tools {
        DeveloperPanel* Panel = nullptr;
        QAConsole* Console = nullptr;
        PerfomanceTester* Tester = nullptr;
        DebugOverlayTool* Overlay = nullptr;
        DeveloperPanelEnabler* Enabler = nullptr;
    };

    // The panel and tools under `parent`; the hidden area watches `settings` and sits on its screen.
    static Tools Build(eng::Transform& parent, SettingsUI* settings);
    // Hands the tools what the container would inject.
    static void Inject(const Tools& tools, eng::Container& container);
};

}  // namespace Nordvik::DeveloperUtilities
