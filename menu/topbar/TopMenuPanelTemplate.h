#pragma once

namespace eng {
class RectTransform;
}

class TopMenuPanel;

// The top bar as the scene editor would lay it out along the top of `parent` (the safe area): the
// talents rank with its bar on the left, the coins and crystals counters, the settings button.
class TopMenuPanelTemplate {
public:
    static constexpr float HEIGHT = 150.0f;

    static TopMenuPanel* Build(eng::RectTransform& parent);
};
