#pragma once

namespace eng {
class Container;
class Transform;
}  // namespace eng

class WinUI;
class LoseUI;
class LevelUI;
class CoinsUI;
class SettingsUI;

// Builds the template UI kit's screens that MenuUI holds (what the scene editor would have laid out).
class UiKitBuilder {
public:
    struct MenuScreens {
        WinUI* Win = nullptr;
        LoseUI* Lose = nullptr;
        LevelUI* Level = nullptr;
        CoinsUI* Coins = nullptr;
        SettingsUI* Settings = nullptr;
    };

    // The five screens on one canvas under `parent`.
    static MenuScreens BuildMenuScreens(eng::Transform& parent);
    // Hands the screens what the container would inject.
    static void Inject(const MenuScreens& screens, eng::Container& container);
};
