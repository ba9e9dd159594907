#pragma once

#include <iosfwd>

namespace eng {
class Application;
}

// The texts a player reads on screen, for a driven run (--drive): prices, levels, rarities, counters.
// A test driver's view of the scene, not a feature of the game.
//   text PATH SX SY W H "TEXT"    every active, visible label with text: its object path, lower-left corner
//                                 and size on screen in pixels, its text (tags stripped, lines joined)
class DriveTextReport {
public:
    DriveTextReport() = delete;

    // Adds the text section to the application's drive mode.
    static void Install(eng::Application& app);

    static void WriteTexts(std::ostream& out);
};
