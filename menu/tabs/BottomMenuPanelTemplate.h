#pragma once

namespace eng {
class RectTransform;
}

class BottomMenuPanel;

// The bottom tab bar as the scene editor would lay it out: a strip along the bottom of `parent` (the
// safe area) with the five buttons, each with its background, icon, label, icon points and badge.
class BottomMenuPanelTemplate {
public:
    static constexpr float HEIGHT = 210.0f;

    static BottomMenuPanel* Build(eng::RectTransform& parent);
};
