#pragma once

// The stats of one enemy kind, copied into each unit when it spawns.
class EnemyUnitStats {
public:
    int MaxHealth = 0;
    float MoveSpeed = 0.0f;
    int XP_DropAmount = 0;  // in-run experience reported at death
    int AttackPoints = 0;   // melee damage per hit
    bool CanSlideOnIce = false;
    bool CanBeKilledByLadder = true;
    bool CanBeKilledByRevive = true;
    float ClimbTime_ladder = 0.0f;     // seconds up a placed ladder
    float ClimbTime_wall = 0.0f;       // seconds up a fixed wall ladder
    float ClimbTime_barricade = 0.0f;  // seconds for each half of a barricade climb

    template <typename F>
    static void DescribeFields(F& field) {
        field("MaxHealth", &EnemyUnitStats::MaxHealth);
        field("MoveSpeed", &EnemyUnitStats::MoveSpeed);
        field("XP_DropAmount", &EnemyUnitStats::XP_DropAmount);
        field("AttackPoints", &EnemyUnitStats::AttackPoints);
        field("CanSlideOnIce", &EnemyUnitStats::CanSlideOnIce);
        field("CanBeKilledByLadder", &EnemyUnitStats::CanBeKilledByLadder);
        field("CanBeKilledByRevive", &EnemyUnitStats::CanBeKilledByRevive);
        field("ClimbTime_ladder", &EnemyUnitStats::ClimbTime_ladder);
        field("ClimbTime_wall", &EnemyUnitStats::ClimbTime_wall);
        field("ClimbTime_barricade", &EnemyUnitStats::ClimbTime_barricade);
    }
};
