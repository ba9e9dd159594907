#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Canvas;

/// Text in a UI rectangle, with the rich-text tags of TextLayout (color, b, i, size).
class Label : public Graphic {
public:
    /// The text.
    const std::string& GetText() const { return _text; }
    /// Sets the text.
    void SetText(std::string text);
    /// Font size in canvas units.
    float GetFontSize() const { return _settings.FontSize; }
    /// Sets the font size.
    void SetFontSize(float size);
    /// Regular, bold, italic or both.
    void SetFontStyle(FontStyle style);
    /// Where the text sits in the rectangle.
    void SetAlignment(TextAnchor alignment);
    /// Wrap lines at the rectangle's width.
    void SetWrap(bool wrap);
    /// Read tags as tags (true by default) or show them as written.
    void SetRichText(bool rich);
    /// Line height multiplier.
    void SetLineSpacing(float spacing);
    /// Shrink (or grow) the font between the two sizes to fit the rectangle.
    void SetAutoSize(bool enabled, float minSize = 10.0f, float maxSize = 72.0f);
    /// Largest size an auto-sized label may take.
    float GetMaxFontSize() const { return _maxSize; }
    /// Sets the largest auto size.
    void SetMaxFontSize(float size);
    /// The font size used at the last layout (differs from GetFontSize when auto-sized).
    float GetRenderedFontSize();
    /// Width and height of the text on one line per paragraph (no wrap), in canvas units.
    glm::vec2 PreferredSize() override;

    void Populate(UiBatch& batch, float alpha) override;

private:
    const TextLayoutResult& Layout();
    float PixelScale();
    std::string _text;
    TextSettings _settings;
    bool _autoSize = false;
    float _minSize = 10.0f;
    float _maxSize = 72.0f;
    float _renderedSize = 32.0f;
    bool _dirty = true;
    glm::vec2 _layoutSize{-1.0f};
    float _layoutScale = 1.0f;
    int _layoutGeneration = -1;  // the font library's generation the layout was made in
    float _worldScale = 0.0f;
    Ref<Canvas> _canvas;
    TextLayoutResult _layout;
    bool _preferredDirty = true;
    glm::vec2 _preferred{0.0f};
};

}  // namespace eng
