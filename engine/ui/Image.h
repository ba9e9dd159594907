#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// How an image fills its rectangle.
enum class ImageType { Simple, Sliced, Filled };
/// How a filled image is cut.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// A sprite (or plain colour) in a UI rectangle. Filled images show FillAmount of it, cut by
/// FillMethod from FillOrigin: horizontal 0 left / 1 right; vertical 0 bottom / 1 top; radial
/// 360: 0 bottom, 1 right, 2 top, 3 left; radial 90: the corner 0 bottom-left, 1 top-left,
/// 2 top-right, 3 bottom-right; radial 180: the edge 0 bottom, 1 left, 2 top, 3 right.
class Image : public Graphic {
public:
    /// Sets the sprite by its name in the sprite library; an unknown name leaves no sprite
    /// (drawn as plain colour) and returns false.
    bool SetSprite(const std::string& name);
    /// Sets the sprite (null draws plain colour).
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// The sprite, or null.
    const Sprite* GetSprite() const { return _sprite; }
    /// Simple, sliced or filled.
    ImageType Type = ImageType::Simple;
    /// Cut of a filled image.
    FillMethod Method = FillMethod::Radial360;
    /// Where the fill starts (see the class comment).
    int FillOrigin = 0;
    /// Radial fills run clockwise when true.
    bool FillClockwise = true;
    /// Keep the sprite's aspect inside the rectangle.
    bool PreserveAspect = false;
    /// The part of the sprite a simple image shows, in sprite units (x, y from the bottom-left,
    /// width, height; 0, 0, 1, 1 is the whole sprite). Beyond 0..1 the sprite repeats, so moving the
    /// rectangle scrolls a tiling background and a width of 2 shows it twice.
    glm::vec4 GetUvRect() const { return _uvRect; }
    /// Sets the shown part (see GetUvRect).
    void SetUvRect(const glm::vec4& uvRect) { _uvRect = uvRect; }
    /// Shown part of a filled image, 0..1.
    float GetFillAmount() const { return _fillAmount; }
    /// Sets the shown part (clamped to 0..1).
    void SetFillAmount(float amount);

    void Populate(UiBatch& batch, float alpha) override;
    glm::vec2 PreferredSize() override;

private:
    template <typename Quad>
    void PopulateTextureRect(const glm::vec4& rect, const glm::vec4& uv, Quad&& quad) const;

    const Sprite* _sprite = nullptr;
    float _fillAmount = 1.0f;
    glm::vec4 _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace eng
