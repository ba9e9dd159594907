#pragma once

#include <glm/vec4.hpp>

// Sprites of the fortune wheel drawn in code into the sprite library: the six-sector disc
// "FortuneWheelDisc", its "WheelPointer" and "WheelHub", and the prize icons the content names: items
// "Item_<kind>" and scrolls "Scroll_<kind>". Painted once per sprite library.
class WheelIcons {
public:
    static constexpr int SECTORS = 6;
    static constexpr float SECTOR_SPAN = 360.0f / SECTORS;

    static void EnsureRegistered();
    // Colour of sector `index` on the disc.
    static glm::vec4 SectorColor(int index);
    // The angle (degrees, counter-clockwise from +x, on the unturned disc) of the middle of sector `index`:
    // sector i sits under the top pointer while the wheel is turned between i and i + 1 sector spans.
    static float SectorMiddleOnDisc(int index) { return 90.0f - (index + 0.5f) * SECTOR_SPAN; }
};
