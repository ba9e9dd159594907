#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class HeroDataConfig;
class ItemStatData;
class SuperTalentConfig;
class TalentConfig;
class TalentsXP_LevelConfig;
class TalentLevelPurchasedTalentsData;

// The equipped items' ability adjustments of the hero's five level-start stats.
struct HeroItemModifiers {
    std::function<int(int)> Health = [](int value) { return value; };
    std::function<int(int)> Damage = [](int value) { return value; };
    std::function<float(float)> MoveSpeed = [](float value) { return value; };
    std::function<float(float)> ReloadTime = [](float value) { return value; };
    std::function<float(float)> Coins = [](float value) { return value; };
};

// The hero's level-start stats from its configuration, the equipped items and the bought talents, and the
// absolute rules of the health and move-speed abilities.
class HeroStats {
public:
    int ItemsHealth = 0;
    int ItemsDamage = 0;
    int HealthCalculated = 0;
    int DamageCalculated = 0;
    float MoveSpeed = 0.0f;
    float ReloadTime = 0.0f;
    float CoinsMultiplyer_Default = 1.0f;
    float CoinsMultiplyer_Final = 1.0f;
    float DropChanceIncreaseValue = 0.0f;
    bool CanGiveStartGoldenTalent = false;
    bool CanHealAfterAbilityIncome = false;

    using TalentRecordLookup = std::function<std::shared_ptr<TalentLevelPurchasedTalentsData>(int rankIndex)>;

    // Items first, then the talents, as the intro log reports them.
    static HeroStats Compute(const HeroDataConfig& hero,
                             const std::vector<std::shared_ptr<ItemStatData>>& itemStats,
                             const HeroItemModifiers& modifiers,
                             const std::map<int, std::shared_ptr<TalentsXP_LevelConfig>>& talentRanks,
                             const TalentRecordLookup& talentRecord);

    void ApplyTalents(const std::map<int, std::shared_ptr<TalentsXP_LevelConfig>>& talentRanks,
                      const TalentRecordLookup& talentRecord);
    // Exactly one increment, the first positive one; health before speed before damage.
    void ApplyTalentConfigToPlayer(const TalentConfig& talent);
    void ApplySuperTalentToPlayer(const SuperTalentConfig& superTalent);

    // The intro block of the level start, one entry per log line.
    std::vector<std::string> IntroLogLines(const HeroDataConfig& hero) const;

    // Every health level recomputes from the level-start maximum, so levels never compound.
    static int HealthForAbilityLevel(int originalMaxHealth, float multiplyer);
    // From the authored forward speed, so the items' move-speed bonus no longer counts.
    static float MoveSpeedForAbilityLevel(float authoredForwardSpeed, float multiplyer);
};
