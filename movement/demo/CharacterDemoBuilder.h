#pragma once

namespace eng {
class Scene;
}

// The template character's demo composition: a yard with a few bystanders, the player with its
// animator, bone lean, smoke and sprint particles, the camera rig and the on-screen stick.
class CharacterDemoBuilder {
public:
    static constexpr int SCENE_INDEX = 3;
    static constexpr const char* SCENE_NAME = "CharacterDemo";

    // Registers the demo as a scene of its own.
    static void Register();
    static void Build(eng::Scene& scene);
};
