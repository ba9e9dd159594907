#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace eng {

/// Sprites by name, all packed into one atlas. The engine's own shapes ("White",
/// "Circle", "Ring", "RoundedRect", "Gradient", "Square") are drawn in code on first use,
/// since the game ships no picture files.
class SpriteLibrary {
public:
    /// The library every UI image of the current application uses.
    static SpriteLibrary& Instance();

    /// Makes a library with its own atlas of `atlasSize` pixels.
    explicit SpriteLibrary(int atlasSize = 2048);

    /// The sprite called `name`, or nullptr when none is registered under it.
    const Sprite* Get(const std::string& name);
    /// The plain white sprite that untextured images draw with.
    const Sprite& White();
    /// Registers (or replaces the pixels of) a sprite; rows top first. Returns nullptr when the
    /// atlas is full.
    const Sprite* Register(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba,
                           glm::vec4 border = glm::vec4(0.0f));
    /// The shared atlas.
    TextureAtlas& Atlas() { return _atlas; }
    /// Packs the sprites anew into an emptied atlas, dropping the glyphs that shared it (the font
    /// library rasterises them again as text asks); sprites keep their objects, with new places.
    void CompactDroppingGlyphs();

private:
    void RegisterBuiltIns();

    TextureAtlas _atlas;
    std::map<std::string, std::unique_ptr<Sprite>> _sprites;
    bool _builtIns = false;
};

}  // namespace eng
