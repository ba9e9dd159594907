#pragma once

#include <string>

// Collider tags of the level's trigger areas, as the scene objects carry them.
class TagConstantsContainer {
public:
    TagConstantsContainer() = delete;

    static inline std::string TAG_PLAYER = "Player";
    static inline std::string TAG_WALL_ENETER_AREA = "Wall_Enter";
    static inline std::string TAG_BARRICADE_ENETER_AREA = "Barricade_Enter";
    static inline std::string TAG_LADDER_DROP_AREA = "DynamicLadderDropArea";
    static inline std::string TAG_LADDER_ENTER_AREA = "DynamicLadder_Enter";
    static inline std::string TAG_BARREL_THROW_AREA = "BarrelThrowArea";
    static inline std::string CATAPULT_WORK_AREA = "CatapultWorkArea";
    static inline std::string ARCHER_WORK_AREA = "ArcherWorkArea";
    static inline std::string ICE_AREA = "IceAreaDetector";
    // The siege train dies on the wall's own entry area.
    static inline std::string TAG_TRAIN_DESTROY_AREA = TAG_WALL_ENETER_AREA;
};
