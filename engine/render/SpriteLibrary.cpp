/*
 * Packs named RGBA pictures into one atlas and hands out pointers to the Sprite objects that
 * describe their places. Lookups first make sure the built-in shapes exist; these are white pixels
 * whose alpha comes from a signed distance function, and they go through the same Register as
 * other pictures. The map owns the sprites by unique_ptr, so their addresses survive both later
 * insertions and a repacking of the atlas, which changes only Rect and Uv.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"

namespace eng {

namespace {

// Coverage of a pixel by a shape given as a signed distance (negative inside), for soft edges.
uint8_t Coverage(float distance) {
    // The edge is spread over one pixel: a distance of -0.5 or less gives 255, 0 gives 127, and
    // 0.5 or more gives 0.
    return static_cast<uint8_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255.0f);
}

std::vector<uint8_t> Shape(int size, float (*distance)(float x, float y, int size)) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // The distance is taken at the pixel's centre, hence the + 0.5f.
            p[3] = Coverage(distance(x + 0.5f, y + 0.5f, size));
        }
    }
    return pixels;
}

float CircleDistance(float x, float y, int size) {
    const float r = size * 0.5f;
    // The radius stops one pixel short of the half size, 63 for a size of 128, so the soft edge
    // fits inside the picture.
    return std::hypot(x - r, y - r) - (r - 1.0f);
}

float RingDistance(float x, float y, int size) {
    const float r = size * 0.5f;
    // A band around a middle radius: for a size of 128 that is 51.2 with a half width of 10.24, so
    // the ring runs from 40.96 to 61.44.
    return std::abs(std::hypot(x - r, y - r) - (r - size * 0.1f)) - size * 0.08f;
}

float RoundedDistance(float x, float y, int size) {
    const float radius = size * 0.5f - 1.0f;
    const float c = size * 0.5f;
    // With this radius the straight part, c - 1 - radius, comes to 0, so a size of 64 gives a disc
    // of radius 31.
    const float qx = std::max(std::abs(x - c) - (c - 1.0f - radius), 0.0f);
    const float qy = std::max(std::abs(y - c) - (c - 1.0f - radius), 0.0f);
    return std::hypot(qx, qy) - radius;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    return Application::System<SpriteLibrary>();
}

namespace {

// Sample texel centres only, so neighbours in the atlas never bleed in.
glm::vec4 TexelCentreUv(const AtlasRect& rect, int atlasSize) {
    const float s = static_cast<float>(atlasSize);
    // A 4 x 4 sprite at (0, 0) in a 2048 atlas spans 0.5 / 2048 to 3.5 / 2048, not 0 to 4 / 2048.
    return {(rect.X + 0.5f) / s, (rect.Y + 0.5f) / s, (rect.X + rect.Width - 0.5f) / s,
            (rect.Y + rect.Height - 0.5f) / s};
}

}  // namespace

SpriteLibrary::SpriteLibrary(int atlasSize) : _atlas(atlasSize) {}

const Sprite* SpriteLibrary::Get(const std::string& name) {
    RegisterBuiltIns();
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second.get();
}

const Sprite& SpriteLibrary::White() {
    RegisterBuiltIns();
    return *_sprites.at("White");
}

const Sprite* SpriteLibrary::Register(const std::string& name, int width, int height,
                                      const std::vector<uint8_t>& rgba, glm::vec4 border) {
    auto it = _sprites.find(name);
    // The same name at the same size is rewritten in place, so pointers and texture coordinates
    // that callers hold stay good.
    if (it != _sprites.end() && it->second->Rect.Width == width && it->second->Rect.Height == height) {
        _atlas.Write(it->second->Rect, rgba.data());
        it->second->Border = border;
        return it->second.get();
    }
    auto rect = _atlas.Allocate(width, height);
    if (!rect || rgba.size() < static_cast<size_t>(width) * height * 4) return nullptr;
    _atlas.Write(*rect, rgba.data());
    auto sprite = std::make_unique<Sprite>();
    sprite->Name = name;
    sprite->Rect = *rect;
    sprite->Uv = TexelCentreUv(*rect, _atlas.Size());
    sprite->Border = border;
    Sprite* raw = sprite.get();
    _sprites[name] = std::move(sprite);
    return raw;
}

void SpriteLibrary::CompactDroppingGlyphs() {
    // This must be a copy taken before the Reset, because the sprites' pixels are read from it
    // while the atlas is being refilled.
    const std::vector<uint8_t> old = _atlas.Pixels();
    const int size = _atlas.Size();
    _atlas.Reset();
    // In the order they were packed: those packed before the first glyph keep their places (and any
    // texture coordinates read from them), the rest close the gaps the glyphs leave.
    std::vector<Sprite*> order;
    for (auto& [name, sprite] : _sprites) order.push_back(sprite.get());
    std::sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) {
        return a->Rect.Y != b->Rect.Y ? a->Rect.Y < b->Rect.Y : a->Rect.X < b->Rect.X;
    });
    std::vector<uint8_t> pixels;
    for (Sprite* sprite : order) {
        // Copied by value, since sprite->Rect is overwritten below.
        const AtlasRect from = sprite->Rect;
        const auto to = _atlas.Allocate(from.Width, from.Height);
        if (!to) continue;  // cannot happen: they fitted before, with glyphs between them
        pixels.resize(static_cast<size_t>(from.Width) * from.Height * 4);
        for (int row = 0; row < from.Height; ++row)
            std::copy_n(&old[(static_cast<size_t>(from.Y + row) * size + from.X) * 4],
                        static_cast<size_t>(from.Width) * 4,
                        &pixels[static_cast<size_t>(row) * from.Width * 4]);
        _atlas.Write(*to, pixels.data());
        sprite->Rect = *to;
        sprite->Uv = TexelCentreUv(*to, size);
    }
}

void SpriteLibrary::RegisterBuiltIns() {
    if (_builtIns) return;
    _builtIns = true;
    Register("White", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255));
    Register("Square", 16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
    Register("Circle", 128, 128, Shape(128, CircleDistance));
    Register("Ring", 128, 128, Shape(128, RingDistance));
    Register("RoundedRect", 64, 64, Shape(64, RoundedDistance), glm::vec4(24.0f));
    std::vector<uint8_t> gradient(4 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = &gradient[(static_cast<size_t>(y) * 4 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Alpha falls by 4 a row, from 255 at the top to 3 in row 63, so it does not wrap.
            p[3] = static_cast<uint8_t>(255 - y * 4);
        }
    }
    Register("Gradient", 4, 64, gradient);
}

}  // namespace eng
