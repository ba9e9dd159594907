/*
 * Builds the hero's level-start numbers in a fixed order: configured defaults plus item stats,
 * then the item modifiers, then the bought talents. Compute runs the whole chain and returns a
 * filled HeroStats, with ApplyTalents walking the ranks and handing each talent to the two
 * Apply...ToPlayer methods. Because talents come last, their increments are flat and are not
 * scaled by the item modifiers. IntroLogLines then reports the finished values beside the hero's
 * defaults.
 */
#include "combat/heroes/HeroStats.h"

#include <sstream>

#include "combat/heroes/HeroDataConfig.h"
#include "combat/items/ItemStatData.h"
#include "combat/talents/SuperTalentConfig.h"
#include "combat/talents/TalentConfig.h"
#include "combat/talents/TalentsXP_LevelConfig.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/TalentLevelPurchasedTalentsData.h"

namespace {

// Floats in the short default form (6, 7.7, 0.25).
std::string Short(float value) {
    // A stream prints 7.7 as "7.7", where std::to_string would give "7.700000".
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

HeroStats HeroStats::Compute(const HeroDataConfig& hero,
                             const std::vector<std::shared_ptr<ItemStatData>>& itemStats,
                             const HeroItemModifiers& modifiers,
                             const std::map<int, std::shared_ptr<TalentsXP_LevelConfig>>& talentRanks,
                             const TalentRecordLookup& talentRecord) {
    HeroStats stats;
    for (const auto& stat : itemStats) {
        if (!stat) continue;
        if (stat->ItemStatType == ItemStatType::HealthIncrease) stats.ItemsHealth += stat->StatValue;
        if (stat->ItemStatType == ItemStatType::DamageIncrease) stats.ItemsDamage += stat->StatValue;
    }
    // Item health joins the default before the modifier runs, so a percentage modifier scales
    // both. With default 100, items 50 and a modifier of +10 %, the result is 165, not 160.
    stats.HealthCalculated = modifiers.Health(hero.Default_HelathAmount + stats.ItemsHealth);
    stats.DamageCalculated = modifiers.Damage(stats.ItemsDamage + hero.Default_Damage);
    stats.MoveSpeed = modifiers.MoveSpeed(hero.Default_MoveSpeed);
    stats.ReloadTime = modifiers.ReloadTime(hero.Default_FireCooldown);
    stats.CoinsMultiplyer_Final = modifiers.Coins(stats.CoinsMultiplyer_Default);
    // Must follow the assignments above, which would otherwise overwrite the talent increments.
    stats.ApplyTalents(talentRanks, talentRecord);
    return stats;
}

// Adds onto the current values, so a second call on the same object would count every bought
// talent twice. Ranks are visited in ascending index order, as std::map iterates.
void HeroStats::ApplyTalents(const std::map<int, std::shared_ptr<TalentsXP_LevelConfig>>& talentRanks,
                             const TalentRecordLookup& talentRecord) {
    for (const auto& [rankIndex, rank] : talentRanks) {
        // Calling an empty std::function throws, so without a lookup no talents are applied.
        if (!rank || !talentRecord) continue;
        const std::shared_ptr<TalentLevelPurchasedTalentsData> record = talentRecord(rankIndex);
        // Zero and negative counts leave here, before the cast to an unsigned type would turn -1
        // into a huge number. This also skips the rank's super talent, which therefore needs at
        // least one regular talent bought in the same rank.
        if (!record || record->AmountOfTalentsPurchased <= 0) continue;
        // Talents are bought in order; a count beyond the list (a hand-edited save) stops at its end.
        const std::size_t bought = static_cast<std::size_t>(record->AmountOfTalentsPurchased);
        for (std::size_t i = 0; i < bought && i < rank->AvailableTalents.size(); ++i)
            if (rank->AvailableTalents[i]) ApplyTalentConfigToPlayer(*rank->AvailableTalents[i]);
        if (rank->SuperTalent && record->IsSUperTalentBought) ApplySuperTalentToPlayer(*rank->SuperTalent);
    }
}

void HeroStats::ApplyTalentConfigToPlayer(const TalentConfig& talent) {
    // The else-if chain applies a single increment: a talent with both HP 20 and DAMAGE 5 adds 20
    // health and no damage.
    if (talent.HP_Increment > 0) {
        HealthCalculated += talent.HP_Increment;
        CustomLogger::LogPlayerController("ADD HEALTH TALENT: " + std::to_string(talent.HP_Increment));
    } else if (talent.SPEED_Increment > 0) {
        CustomLogger::LogError("FAIL ADD SPEED TALENT: " + std::to_string(talent.SPEED_Increment));
    } else if (talent.DAMAGE_Increment > 0) {
        DamageCalculated += talent.DAMAGE_Increment;
        CustomLogger::LogPlayerController("ADD DAMAGE TALENT: " + std::to_string(talent.DAMAGE_Increment));
    } else {
        CustomLogger::LogError("TALENT IS EMPTY -> APPLY TALENT ABORTED");
    }
}

void HeroStats::ApplySuperTalentToPlayer(const SuperTalentConfig& superTalent) {
    switch (superTalent.SuperTalentType) {
        case SuperTalentType::HealAfterAbilityIncome:
            CanHealAfterAbilityIncome = true;
            break;
        case SuperTalentType::FreeTalentOnStart:
            CanGiveStartGoldenTalent = true;
            break;
        case SuperTalentType::Barricade:
            // Makes the barricade card offerable; nothing to hold here.
            break;
        // Returns instead of breaking, so the success line below is not logged for an unknown
        // type.
        default:
            CustomLogger::LogError("SUPER-TALENT IS EMPTY -> APPLY SUPER-TALENT ABORTED");
            return;
    }
    CustomLogger::LogPlayerController("ADD SUPER TALENT: " + ToString(superTalent.SuperTalentType));
}

// The DEFAULT lines come from `hero` and the others from this object, so pass the same
// configuration that Compute received. RESULT HEALTH and RESULT DAMAGE include talents, and can
// thus exceed what defaults and items alone explain.
std::vector<std::string> HeroStats::IntroLogLines(const HeroDataConfig& hero) const {
    const std::string rule = "---------------------------";
    return {"===========================",
            "-----[INTRO DATA LOG]------",
            "DEFAULT HEALTH: " + std::to_string(hero.Default_HelathAmount),
            "ITEMS HEALTH: " + std::to_string(ItemsHealth),
            "RESULT HEALTH: " + std::to_string(HealthCalculated),
            rule,
            "DEFAULT DAMAGE: " + std::to_string(hero.Default_Damage),
            "ITEMS DAMAGE: " + std::to_string(ItemsDamage),
            "RESULT DAMAGE: " + std::to_string(DamageCalculated),
            rule,
            "DEFAULT SPEED: " + Short(hero.Default_MoveSpeed),
            "RESULT SPEED: " + Short(MoveSpeed),
            rule,
            "DEFAULT RELOAD-TIME: " + Short(hero.Default_FireCooldown),
            "RESULT RELOAD-TIME: " + Short(ReloadTime),
            rule,
            "RESULT COINS-MULTIPLYER: " + Short(CoinsMultiplyer_Final),
            "RESULT DROP-CHANCE MULTIPLYER: " + Short(DropChanceIncreaseValue),
            rule,
            "==========================="};
}

int HeroStats::HealthForAbilityLevel(int originalMaxHealth, float multiplyer) {
    // The cast drops the fraction: 105 at 1.5 is 157.5 and becomes 157.
    return static_cast<int>(static_cast<float>(originalMaxHealth) * multiplyer);
}

float HeroStats::MoveSpeedForAbilityLevel(float authoredForwardSpeed, float multiplyer) {
    return authoredForwardSpeed * multiplyer;
}
