#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace eng {

class Canvas;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;

/// Shortcuts for building UI objects in scene builders. Every object is made with a
/// RectTransform; `parent` null makes a root of the active scene.
class UiFactory {
public:
    /// A screen-space canvas root of `sortingOrder` for a 1080 x 1920 reference layout.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
    /// An empty rectangle of `size`, centred in its parent.
    static RectTransform* CreateRect(const std::string& name, Transform* parent,
                                     glm::vec2 size = glm::vec2(100.0f));
    /// An empty rectangle filling its parent.
    static RectTransform* CreateStretched(const std::string& name, Transform* parent);
    /// An image of `size` with the library sprite `sprite` ("" for plain colour); nine-sliced
    /// when the sprite has borders.
    static Image* CreateImage(const std::string& name, Transform* parent, const std::string& sprite,
                              glm::vec4 color, glm::vec2 size = glm::vec2(100.0f));
    /// A label of `size` showing `text`.
    static Label* CreateLabel(const std::string& name, Transform* parent, const std::string& text,
                              float fontSize, glm::vec4 color = glm::vec4(1.0f),
                              glm::vec2 size = glm::vec2(400.0f, 100.0f));
    /// Sets anchors, pivot, anchored position and size at once.
    static void Place(RectTransform& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                      glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
};

}  // namespace eng
