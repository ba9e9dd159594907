#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Transform.h"

class BasicButton;
class OnOffButton_CustomSettings;
class PopUp;

namespace eng {
class GameObject;
class Label;
class RectTransform;
}  // namespace eng

// The look shared by the game scene's pop-ups, on a 1080 x 1920 reference layout.
class PopUpKit {
public:
    static constexpr glm::vec4 PANEL{0.13f, 0.15f, 0.24f, 1.0f};
    static constexpr glm::vec4 PANEL_EDGE{0.98f, 0.75f, 0.2f, 1.0f};
    static constexpr glm::vec4 ACCENT{0.98f, 0.75f, 0.2f, 1.0f};
    static constexpr glm::vec4 CALM{0.35f, 0.62f, 0.95f, 1.0f};
    static constexpr glm::vec4 DANGER{0.9f, 0.3f, 0.28f, 1.0f};
    static constexpr glm::vec4 TEXT_DARK{0.08f, 0.08f, 0.12f, 1.0f};

    // Wires `popUp` (on a stretched root) to a full-screen shade and a centred content container of
    // `size`; returns the panel the content goes on.
    static eng::RectTransform& Frame(PopUp& popUp, eng::RectTransform& root, glm::vec2 size,
                                     const std::string& title);
    // A rounded button with a label; the engine button tints it while pressed.
    static BasicButton& Button(const std::string& name, eng::Transform& parent, const std::string& text,
                               glm::vec2 size, glm::vec2 position, glm::vec4 color = ACCENT);
    // A sliding on/off switch of 220 x 90.
    static OnOffButton_CustomSettings& Switch(const std::string& name, eng::Transform& parent,
                                              glm::vec2 position);
    // Rounded rectangles under `root` keep their corners round at any size (nine-sliced).
    static void SliceRoundedRects(eng::GameObject& root);
    static eng::Label& Text(const std::string& name, eng::Transform& parent, const std::string& text,
                            float fontSize, glm::vec2 size, glm::vec2 position,
                            glm::vec4 color = glm::vec4(1.0f));
};
