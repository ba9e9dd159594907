#pragma once

#include <glm/vec4.hpp>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The looks of the siege objects, built from the engine's primitives and sized to read on a phone:
// the stone wall with its towers and three improvements, the wooden barricade, ladders, the catapult,
// projectiles, the landing circle and the spiked roller of the siege train.
class SiegeModels {
public:
    SiegeModels() = delete;

    inline static const glm::vec4 STONE{0.58f, 0.56f, 0.52f, 1.0f};
    inline static const glm::vec4 DARK_STONE{0.40f, 0.38f, 0.37f, 1.0f};
    inline static const glm::vec4 WOOD{0.55f, 0.36f, 0.18f, 1.0f};
    inline static const glm::vec4 DARK_WOOD{0.36f, 0.22f, 0.11f, 1.0f};
    inline static const glm::vec4 IRON{0.30f, 0.32f, 0.36f, 1.0f};
    inline static const glm::vec4 RING_RED{0.55f, 0.05f, 0.05f, 1.0f};
    inline static const glm::vec4 FILL_RED{1.0f, 0.12f, 0.08f, 1.0f};

    // The base wall along x at z = 0 (field side +z, walkway top 4.1) with towers at x = -14 and 14.
    static eng::GameObject* BuildBaseWall(eng::Transform* parent);
    // The extra model of walls level `level` (0: wooden hoardings, 1: iron plating, 2: banners and
    // gilded tower crowns); shown on top of the base wall and of lower levels.
    static eng::GameObject* BuildWallImprovement(eng::Transform* parent, int level);
    // A palisade of sharpened stakes `width` long and 1.6 high, along x, centred on the parent.
    static eng::GameObject* BuildBarricade(eng::Transform* parent, float width);
    // A ladder `length` long, foot at the parent's origin, rising along +y.
    static eng::GameObject* BuildLadder(eng::Transform* parent, float length);

    // A catapult's moving parts, for its component to drive.
    struct CatapultParts {
        eng::GameObject* Root = nullptr;
        eng::Transform* Platform = nullptr;  // the deck that dips when loaded
        eng::Transform* Handle = nullptr;    // the throwing arm's pivot
        eng::Transform* Bucket = nullptr;    // where the passenger sits
    };
    // Faces +z: its arm swings from the back over the top toward the front.
    static CatapultParts BuildCatapult(eng::Transform* parent);

    static eng::GameObject* BuildBarrel(eng::Transform* parent);
    static eng::GameObject* BuildArrow(eng::Transform* parent, bool boss);
    // A dark red ring of `radius` on the ground with the bright fill disc returned in `fill`.
    static eng::GameObject* BuildLandingCircle(eng::Transform* parent, float radius, eng::Transform*& fill);
    // A spiked log along x on a frame; `roller` is the log that spins.
    static eng::GameObject* BuildTrainRoller(eng::Transform* parent, eng::Transform*& roller);
};
