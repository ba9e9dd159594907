#pragma once

#include <iosfwd>

namespace eng {
class Application;
}

// What a driven run (--drive) reports after each run besides its log, so that a test driver can play
// like a player: the hero, the danger zones it should leave and every button it could tap. A test
// driver's view of the scene, not a feature of the game.
//   level AREA LEVEL                          in the game scene: the level it plays (0-based)
//   hero X Y Z HEALTH MAXHEALTH               the level's hero (world metres)
//   heroscreen SX SY                          where it stands on screen (pixels from the lower-left)
//   heroaxes XX XY ZX ZY                      the screen pixels a metre along world x and along z from it
//   enemy NAME X Y Z HEALTH TARGETABLE SX SY  every living enemy: world place, health, 1 when the hero may
//   aim
//                                             at it, screen place
//   danger KIND X Z RADIUS SX SY SR           touchdown (a thrown projectile's landing circle), blast (an
//                                             exploder's area), mark (the giant's punch): world centre
//                                             and radius, and on screen
//   button PATH SX SY W H INTERACTABLE "LABEL" every active, visible button: its lower-left corner and
//                                             size on screen, 1 when a tap at its centre clicks it now
class DriveReport {
public:
    DriveReport() = delete;

    // Adds the level, hero, danger and button sections to the application's drive mode.
    static void Install(eng::Application& app);

    static void WriteLevel(std::ostream& out);
    static void WriteHero(std::ostream& out);
    static void WriteEnemies(std::ostream& out);
    static void WriteDangers(std::ostream& out);
    static void WriteButtons(std::ostream& out);
};
