#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Paints a disc texture in random-coloured sectors and shows it on the object's image.
class CircleColorizer : public eng::Component {
public:
    // The texture: a sprite of the UI atlas of this size, rewritten and uploaded at start.
    std::string circleTexture = "CircleColorizer";
    int textureWidth = 256;
    int textureHeight = 256;
    int sectorCount = 8;

    void Start() override;

    // The sector of pixel (x, y) of a W x H texture split into `sectors` (angle from the centre,
    // counter-clockwise from +x).
    static int SectorOf(int x, int y, int width, int height, int sectors);
    // The pixels (RGBA8, row y = 0 first) for the given sector colours.
    static std::vector<std::uint8_t> Paint(int width, int height, const std::vector<glm::vec4>& colors);
};
