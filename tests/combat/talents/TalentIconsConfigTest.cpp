#include <gtest/gtest.h>

#include "combat/talents/TalentIconsConfig.h"

TEST(TalentIconsConfig, ATalentIsKnownByItsFirstPositiveIncrementDamageFirst) {
    struct Case {
        int Hp, Speed, Damage;
        const char* Icon;
        const char* Description;
        const char* Income;
    };
    const TalentIconsConfig icons;
    // Damage is tried first, then health, then speed: with health 10 and damage 5 the talent reads
    // as "+5 DAMAGE". An increment must be above zero to count, so -4, 0 and -1 end at the
    // default.
    const Case cases[] = {
        {10, 0, 5, "Talent_Damage", "+5 DAMAGE", "+5"},
        {10, 3, 0, "Talent_Health", "+10 HEALTH", "+10"},
        {0, 3, 0, "Talent_Speed", "+3 SPEED", "+3"},
        {-4, 0, -1, "Talent_Default", "???", "???"},
    };
    for (const Case& c : cases) {
        TalentConfig talent;
        talent.HP_Increment = c.Hp;
        talent.SPEED_Increment = c.Speed;
        talent.DAMAGE_Increment = c.Damage;
        EXPECT_EQ(icons.GetTalentIcon(talent), c.Icon) << c.Description;
        EXPECT_EQ(icons.GetTalentDescription(talent), c.Description);
        EXPECT_EQ(icons.GetTalentIncomeDescription(talent), c.Income);
    }
}

TEST(TalentIconsConfig, SuperTalentsHaveTheirOwnIconsAndTexts) {
    struct Case {
        SuperTalentType Type;
        const char* Icon;
        const char* Description;
    };
    const TalentIconsConfig icons;
    // The value 9 matches none of the named types used here and must land on the same default as
    // None.
    const Case cases[] = {
        {SuperTalentType::Barricade, "SuperTalent_Barricade", "Barricade"},
        {SuperTalentType::FreeTalentOnStart, "SuperTalent_FreeTalentOnStart", "Free Talent On Start"},
        {SuperTalentType::HealAfterAbilityIncome, "SuperTalent_HealAfterAbilityIncome",
         "Heal After Ability Pick"},
        {SuperTalentType::None, "SuperTalent_Default", "???"},
        {static_cast<SuperTalentType>(9), "SuperTalent_Default", "???"},
    };
    for (const Case& c : cases) {
        SuperTalentConfig talent;
        talent.SuperTalentType = c.Type;
        EXPECT_EQ(icons.GetSuperTalentIcon(talent), c.Icon) << c.Description;
        EXPECT_EQ(icons.GetSuperTalentDescription(talent), c.Description);
    }
}
