/*
 * Keeps the sprite names the talents tree shows, and maps a talent or super talent config to its
 * icon name or its text. Every name starts with a built-in default, so the object is usable before
 * any data is read into it. DescribeFields exposes the same names to a visitor by key, and the
 * getters are const, so lookups leave the names unchanged.
 */
#pragma once

#include <string>

#include "combat/talents/SuperTalentConfig.h"
#include "combat/talents/TalentConfig.h"

// Icons (sprite names) and texts of the talents and super talents of the talents tree.
class TalentIconsConfig {
public:
    std::string _healthTalentIcon = "Talent_Health";
    std::string _speedTalentIcon = "Talent_Speed";
    std::string _damageTalentIcon = "Talent_Damage";
    std::string _defaultSprite = "Talent_Default";
    std::string barricadeIcon = "SuperTalent_Barricade";
    std::string freeTalentOnStartIcon = "SuperTalent_FreeTalentOnStart";
    std::string healAfterAbilityIncomeIcon = "SuperTalent_HealAfterAbilityIncome";
    std::string _defaultSuperTalentSprite = "SuperTalent_Default";

    // A talent's kind is its first positive increment in the order damage, health, speed.
    const std::string& GetTalentIcon(const TalentConfig& talent) const;
    std::string GetTalentDescription(const TalentConfig& talent) const;
    std::string GetTalentIncomeDescription(const TalentConfig& talent) const;
    const std::string& GetSuperTalentIcon(const SuperTalentConfig& talent) const;
    std::string GetSuperTalentDescription(const SuperTalentConfig& talent) const;

    // Calls `field` once per name with a text key and a pointer to the member, so a single list
    // serves every kind of visitor. A new icon stays unknown to visitors until it is added here,
    // and a changed key no longer matches data written under the old one.
    template <typename F>
    static void DescribeFields(F& field) {
        field("_healthTalentIcon", &TalentIconsConfig::_healthTalentIcon);
        field("_speedTalentIcon", &TalentIconsConfig::_speedTalentIcon);
        field("_damageTalentIcon", &TalentIconsConfig::_damageTalentIcon);
        field("_defaultSprite", &TalentIconsConfig::_defaultSprite);
        field("barricadeIcon", &TalentIconsConfig::barricadeIcon);
        field("freeTalentOnStartIcon", &TalentIconsConfig::freeTalentOnStartIcon);
        field("healAfterAbilityIncomeIcon", &TalentIconsConfig::healAfterAbilityIncomeIcon);
        field("_defaultSuperTalentSprite", &TalentIconsConfig::_defaultSuperTalentSprite);
    }
};
