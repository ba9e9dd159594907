#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace eng {

class Material;
class RectTransform;
class UiBatch;

/// Something drawn in a UI rectangle: a colour and whether the pointer can hit it.
class Graphic : public Component {
public:
    /// The tint (alpha included).
    glm::vec4 GetColor() const { return _color; }
    /// Sets the tint.
    void SetColor(const glm::vec4& color) { _color = color; }
    /// A multiplier over the colour that widgets use for their state tints (pressed, disabled).
    glm::vec4 GetTint() const { return _tint; }
    /// Sets the state tint.
    void SetTint(const glm::vec4& tint) { _tint = tint; }
    /// The colour drawn: colour times tint.
    glm::vec4 DrawColor() const { return _color * _tint; }
    /// Whether pointer raycasts stop at this graphic.
    bool RaycastTarget = true;

    /// The object's rectangle (the object must be made with a RectTransform).
    RectTransform& GetRectTransform() const;
    /// Adds the graphic's triangles in world space to `batch`, its alpha multiplied by `alpha`.
    virtual void Populate(UiBatch& batch, float alpha) = 0;
    /// The size the content would like (sprite size, text size); zero when it has none.
    virtual glm::vec2 PreferredSize() { return glm::vec2(0.0f); }
    /// True when the screen point (pixels) hits this graphic's rectangle.
    virtual bool Raycast(glm::vec2 screenPoint) const;
    /// The material the graphic asks to be drawn with; null for the UI's own. Only its stencil
    /// compare is read: "not equal" draws the graphic outside the enclosing RectMask.
    virtual std::shared_ptr<Material> MaterialForRendering() { return nullptr; }

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _tint{1.0f};
};

}  // namespace eng
