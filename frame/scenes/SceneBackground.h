#pragma once

// The scenery a scene shows before its own screens fill it: a main camera, a light and the
// castle wall, plus the main menu's title.
class SceneBackground {
public:
    // The main menu's backdrop: the wall seen from the field under a dusk sky, with the title.
    static void BuildMainMenu();
    // The game scene's backdrop: camera, light and the field; the scene builds its own wall.
    static void BuildGameScene();
};
