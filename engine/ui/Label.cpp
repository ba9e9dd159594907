#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Raster scales per doubling of on-screen scale.
constexpr float STEPS_PER_OCTAVE = 4.0f;

}  // namespace

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _dirty = _preferredDirty = true;
}

void Label::SetFontSize(float size) {
    _settings.FontSize = size;
    _dirty = _preferredDirty = true;
}

void Label::SetFontStyle(FontStyle style) {
    _settings.Style = style;
    _dirty = _preferredDirty = true;
}

void Label::SetAlignment(TextAnchor alignment) {
    _settings.Alignment = alignment;
    _dirty = true;
}

void Label::SetWrap(bool wrap) {
    _settings.Wrap = wrap;
    _dirty = true;
}

void Label::SetRichText(bool rich) {
    _settings.RichText = rich;
    _dirty = _preferredDirty = true;
}

void Label::SetLineSpacing(float spacing) {
    _settings.LineSpacing = spacing;
    _dirty = _preferredDirty = true;
}

void Label::SetAutoSize(bool enabled, float minSize, float maxSize) {
    _autoSize = enabled;
    _minSize = minSize;
    _maxSize = maxSize;
    _dirty = true;
}

void Label::SetMaxFontSize(float size) {
    _maxSize = size;
    _dirty = true;
}

float Label::GetRenderedFontSize() {
    Layout();
    return _renderedSize;
}

glm::vec2 Label::PreferredSize() {
    if (_preferredDirty) {
        TextSettings settings = _settings;
        settings.Wrap = false;
        const TextLayoutResult result =
            TextLayout::Build(_text, settings, glm::vec2(0.0f), FontLibrary::Instance());
        _preferred = {result.Width, result.Height};
        _preferredDirty = false;
    }
    return _preferred;
}

float Label::PixelScale() {
    // Glyphs are rasterised at the size they take on screen, so scaled canvases stay sharp.
    if (!_canvas) _canvas = GetGameObject().GetComponentInParent<Canvas>();
    const Canvas* canvas = _canvas.Get();
    if (!canvas || canvas->RenderMode != CanvasRenderMode::ScreenSpaceOverlay) return 1.0f;
    const float scale = _worldScale > 0.0f ? _worldScale : std::abs(GetTransform().GetLossyScale().y);
    // In quarter-octave steps (rounded up, past float noise): a label growing in under a tween would
    // otherwise rasterise its glyphs at every pixel size it passes and fill the shared atlas. Steps
    // relative to the scale cost a large screen no more sizes than a small one; whole scales (a
    // canvas at twice its reference size) stay exact.
    const float clamped = std::clamp(scale, 0.25f, 4.0f);
    const float steps = std::ceil(std::log2(clamped) * STEPS_PER_OCTAVE - 0.01f);
    return std::clamp(std::exp2(steps / STEPS_PER_OCTAVE), 0.25f, 4.0f);
}

const TextLayoutResult& Label::Layout() {
    const float scale = PixelScale();
    const glm::vec2 size = GetRectTransform().GetSize() * scale;
    const int generation = FontLibrary::Instance().Generation();
    if (!_dirty && size == _layoutSize && scale == _layoutScale && generation == _layoutGeneration)
        return _layout;
    // Read before laying out: a compaction during this layout makes the next frame lay out again.
    _layoutGeneration = generation;
    _layoutSize = size;
    _layoutScale = scale;
    _dirty = false;
    TextSettings settings = _settings;
    settings.FontSize *= scale;
    if (!_autoSize) {
        _renderedSize = _settings.FontSize;
        _layout = TextLayout::Build(_text, settings, size, FontLibrary::Instance());
        return _layout;
    }
    // Largest whole size between the bounds whose text fits the rectangle.
    int lo = static_cast<int>(std::floor(_minSize * scale)),
        hi = static_cast<int>(std::floor(_maxSize * scale));
    int best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        settings.FontSize = static_cast<float>(mid);
        const TextLayoutResult r = TextLayout::Build(_text, settings, size, FontLibrary::Instance());
        if (r.Width <= size.x + 0.5f && r.Height <= size.y + 0.5f) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    settings.FontSize = static_cast<float>(best);
    _renderedSize = settings.FontSize / scale;
    _layout = TextLayout::Build(_text, settings, size, FontLibrary::Instance());
    return _layout;
}

void Label::Populate(UiBatch& batch, float alpha) {
    if (_text.empty()) return;
    const RectTransform& rt = GetRectTransform();
    const glm::vec4 rect = rt.GetRect();
    const glm::mat4 world = rt.LocalToWorldMatrix();
    _worldScale = glm::length(glm::vec3(world[1]));
    const TextLayoutResult& layout = Layout();
    const float inverse = 1.0f / _layoutScale;
    const glm::vec4 tint = DrawColor();
    for (const GlyphQuad& g : layout.Quads) {
        const glm::vec2 min = glm::vec2(rect.x, rect.y) + g.Min * inverse;
        const glm::vec2 max = glm::vec2(rect.x, rect.y) + g.Max * inverse;
        const glm::vec3 corners[4] = {
            glm::vec3(world * glm::vec4(min, 0, 1)), glm::vec3(world * glm::vec4(min.x, max.y, 0, 1)),
            glm::vec3(world * glm::vec4(max, 0, 1)), glm::vec3(world * glm::vec4(max.x, min.y, 0, 1))};
        const glm::vec2 uvs[4] = {{g.Uv.x, g.Uv.w}, {g.Uv.x, g.Uv.y}, {g.Uv.z, g.Uv.y}, {g.Uv.z, g.Uv.w}};
        // Tags colour the run; the label's own colour tints it all (so fades reach tagged text).
        glm::vec4 color = g.Color;
        if (_settings.RichText) {
            color *= glm::vec4(1.0f, 1.0f, 1.0f, tint.a / std::max(_settings.Color.a, 1e-6f));
            if (g.Color == _settings.Color) color = tint;
        } else {
            color = tint;
        }
        color.a *= alpha;
        if (color.a <= 0.0f) continue;
        batch.AddQuad(corners, uvs, color);
    }
}

}  // namespace eng
