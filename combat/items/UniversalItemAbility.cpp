/*
 * Turns an ability's modifier for one rarity into a contribution, filling either the additive or
 * the multiplicative part of the result and leaving the other at 0.
 */
#include "combat/items/UniversalItemAbility.h"

#include <cmath>

#include "frame/logging/CustomLogger.h"

ResultItemInfo UniversalItemAbility::TESTER(int itemLevel, RarityType rarityType) const {
    ResultItemInfo result;
    std::shared_ptr<ItemMultiplyersToRarity> multiplyer;
    if (ModifierData != nullptr) {
        for (const auto& entry : ModifierData->Multiplyers) {
            if (entry != nullptr && entry->RarityType == rarityType) {
                multiplyer = entry;
                break;
            }
        }
    }
    if (multiplyer == nullptr) {
        CustomLogger::LogError("Missing rarity multiplyers data. Return original value");
        return result;
    }
    float value = multiplyer->Modifier;
    // With modifier 2, growth factor 1.5 and level 1, growth is 1.5 squared, 2.25, and the value
    // 4.5.
    if (IsItemLevelRelated) {
        // A level-0 item already gets one growth factor.
        const float growth = static_cast<float>(std::pow(
            static_cast<double>(multiplyer->EachItemLevelMultiplyer_AbilityModifier), itemLevel + 1.0));
        value = multiplyer->Modifier * growth;
    }
    if (NeedMultiplyWithOriginalValue) {
        // Stored as the distance from 1, so a factor of 1.25 becomes 0.25 and several
        // contributions can be summed.
        result.Result_Multiplyer = value - 1.0f;
    } else {
        result.Result_Add = value;
    }
    return result;
}
