#include "combat/enemies/EnemyType.h"

std::string ToString(EnemyType type) {
    switch (type) {
        case EnemyType::None:
            return "None";
        case EnemyType::SwordsMan:
            return "SwordsMan";
        case EnemyType::LadderMan:
            return "LadderMan";
        case EnemyType::Robot:
            return "Robot";
        case EnemyType::BarrelThrower:
            return "BarrelThrower";
        case EnemyType::Boss:
            return "Boss";
        case EnemyType::Assasin:
            return "Assasin";
        case EnemyType::Archer:
            return "Archer";
        case EnemyType::Exploder:
            return "Exploder";
        case EnemyType::Boss_Wizzard:
            return "Boss_Wizzard";
        case EnemyType::Boss_Giant:
            return "Boss_Giant";
        case EnemyType::Robot_With_Shield:
            return "Robot_With_Shield";
        case EnemyType::Train:
            return "Train";
        case EnemyType::Robot_With_Axe:
            return "Robot_With_Axe";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
