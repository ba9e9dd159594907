#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "level/wheel/WheelIcons.h"
#include "support/UiTestApp.h"

// The main menu paints its own scroll icons under the names the wheel uses for its prizes; the wheel's
// disc, pointer and hub are painted all the same, once.
TEST(WheelIcons, TheWheelIsPaintedAfterTheMenuPaintedItsScrolls) {
    uitest::UiTestApp ui;
    eng::SpriteLibrary& sprites = eng::SpriteLibrary::Instance();
    for (const char* scroll : {"Scroll_Weapon", "Scroll_Armour", "Scroll_Amulet", "Scroll_Boots"})
        ASSERT_NE(sprites.Register(scroll, 2, 2, std::vector<std::uint8_t>(16, 255)), nullptr);
    WheelIcons::EnsureRegistered();
    for (const char* name : {"FortuneWheelDisc", "WheelPointer", "WheelHub", "Item_Bow", "Scroll_Boots"})
        EXPECT_NE(sprites.Get(name), nullptr) << name;
    // A second call paints nothing again.
    const std::uint64_t version = sprites.Atlas().Version();
    WheelIcons::EnsureRegistered();
    EXPECT_EQ(sprites.Atlas().Version(), version);
}
