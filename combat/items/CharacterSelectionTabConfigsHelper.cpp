/*
 * Answers how the equipped items change a hero's stats. One path sums the items' own stats per
 * type; the other starts at an UpdateWithItemsAbilityLogic_ method, which pairs a value with a
 * condition that selects the relevant abilities. TEST then gathers the matching contributions over
 * the four slots, and TryToAddItemAbilityLogic applies the total as one factor and one addition.
 * Nothing is cached between calls, so a change of equipment shows in the next query. Initialize
 * has to supply the item container first: without it the stat list is empty and no ability
 * contributes.
 */
#include "combat/items/CharacterSelectionTabConfigsHelper.h"

#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/save/UniversalItemInPocket.h"

void CharacterSelectionTabConfigsHelper::Initialize(
    std::shared_ptr<::HeroDataConfigCollection> heroDataConfigCollection,
    std::shared_ptr<ScrollConfigCollection> scrollConfigsCollection,
    std::shared_ptr<::RarityConfig> rarityConfig,
    std::shared_ptr<ItemsAbilitiesIconsConfig> itemsAbilitiesConfig,
    std::shared_ptr<UniversalItemsContainer> itemsConfig,
    std::shared_ptr<UniversalItemStatsConfig> statsVisuals,
    std::shared_ptr<AbilitiesTreesConfig> abilitiesTrees) {
    _heroDataConfigCollection = std::move(heroDataConfigCollection);
    _scrollConfigsCollection = std::move(scrollConfigsCollection);
    _rarityConfig = std::move(rarityConfig);
    _itemsAbilitiesConfig = std::move(itemsAbilitiesConfig);
    _itemsConfig = std::move(itemsConfig);
    _statsVisuals = std::move(statsVisuals);
    _abilitiesTrees = std::move(abilitiesTrees);
}

// The result has four entries in every case, with null for an empty slot or when no save is
// loaded, so callers check the entries and not the size.
std::vector<std::shared_ptr<UniversalItemInPocket>> CharacterSelectionTabConfigsHelper::EquippedSlots()
    const {
    if (GameSaveDataHelper::Instance == nullptr) return {nullptr, nullptr, nullptr, nullptr};
    const std::shared_ptr<PlayerHeroSaveData> hero = GameSaveDataHelper::Instance->HeroSaveData();
    if (hero == nullptr) return {nullptr, nullptr, nullptr, nullptr};
    return {hero->EquippedUniversal_Armour, hero->EquippedUniversal_Weapon, hero->EquippedUniversal_Amulet,
            hero->EquippedUniversal_Boots};
}

std::vector<std::shared_ptr<ItemStatData>>
CharacterSelectionTabConfigsHelper::CalculateEquippedItemsStatsIncome() const {
    std::vector<std::shared_ptr<ItemStatData>> sums;
    if (_itemsConfig == nullptr) return sums;
    for (const std::shared_ptr<UniversalItemInPocket>& slot : EquippedSlots()) {
        if (slot == nullptr) continue;
        const std::shared_ptr<SpecificItemData> data = _itemsConfig->CalculateSpecificItemConfig(*slot);
        // An item without a computed stat adds nothing here, though its abilities can still count
        // through the modifier queries.
        if (data == nullptr || data->ClaculatedStat == nullptr) continue;
        const ItemStatData& stat = *data->ClaculatedStat;
        bool added = false;
        for (const std::shared_ptr<ItemStatData>& sum : sums) {
            if (sum->ItemStatType == stat.ItemStatType) {
                sum->StatValue += stat.StatValue;
                added = true;
                break;
            }
        }
        // Stores a copy, because later slots add into this entry and must not alter the stat the
        // item data points to. Armour with health 30 and boots with health 20 end as one entry of
        // 50.
        if (!added) sums.push_back(std::make_shared<ItemStatData>(stat));
    }
    return sums;
}

// The argument's type picks the overload: health and damage go through the int version and lose
// fractions, while the remaining queries keep them.
int CharacterSelectionTabConfigsHelper::UpdateWithItemsAbilityLogic_Health(int value) const {
    return TryToAddItemAbilityLogic(value, &IsHealthIncrease);
}
int CharacterSelectionTabConfigsHelper::UpdateWithItemsAbilityLogic_Damage(int value) const {
    return TryToAddItemAbilityLogic(value, &IsDamageIncrease);
}
float CharacterSelectionTabConfigsHelper::UpdateWithItemsAbilityLogic_MoveSpeed(float value) const {
    return TryToAddItemAbilityLogic(value, &IsSpeedIncrease);
}
float CharacterSelectionTabConfigsHelper::UpdateWithItemsAbilityLogic_ReloadTime(float value) const {
    return TryToAddItemAbilityLogic(value, &IsReloadTime);
}
float CharacterSelectionTabConfigsHelper::UpdateWithItemsAbilityLogic_Coins(float value) const {
    return TryToAddItemAbilityLogic(value, &IsCoinsMultiplayer);
}
float CharacterSelectionTabConfigsHelper::UpdateWithItemsAbilityLogic_ElectricShot(float value) const {
    return TryToAddItemAbilityLogic(value, &IsElectricShot);
}
float CharacterSelectionTabConfigsHelper::UpdateWithItemsAbilityLogic_FireShot(float value) const {
    return TryToAddItemAbilityLogic(value, &IsFireShot);
}

// Summed reductions of -0.25 give a factor of 0.75. A sum of -1 or lower would yield zero or a
// negative stat, so the whole multiplicative part is dropped, while the additive part still
// applies in the callers.
float CharacterSelectionTabConfigsHelper::ScaleFactor(const ResultItemInfo& summed) {
    float factor = 1.0f + summed.Result_Multiplyer;
    if (factor <= 0.0f) {
        CustomLogger::LogError("OVER 100% REDUCE LOGIC. CLAMP TO ORIGINAL VALUE");
        factor = 1.0f;
    }
    return factor;
}

int CharacterSelectionTabConfigsHelper::TryToAddItemAbilityLogic(int value,
                                                                 const AbilityCondition& condition) const {
    const ResultItemInfo summed = TEST(condition);
    const float factor = ScaleFactor(summed);
    // The scaled value is truncated first, then the additive sum joins in floating point.
    const float scaled = factor * static_cast<float>(value);
    // For value 101, multiplier sum 0.5 and additive sum 10.5, the scaled 151.5 becomes 151, the
    // total is 161.5 and the result 161. Without the inner truncation it would be 162.
    const float total = summed.Result_Add + static_cast<float>(static_cast<int>(scaled));
    return static_cast<int>(total);
}

float CharacterSelectionTabConfigsHelper::TryToAddItemAbilityLogic(float value,
                                                                   const AbilityCondition& condition) const {
    const ResultItemInfo summed = TEST(condition);
    const float factor = ScaleFactor(summed);
    // No rounding here: reload times and multipliers depend on their fractions.
    const float scaled = factor * value;
    return scaled + summed.Result_Add;
}

CharacterSelectionTabConfigsHelper::ResultItemInfo CharacterSelectionTabConfigsHelper::TEST(
    const AbilityCondition& condition) const {
    ResultItemInfo summed;
    for (const std::shared_ptr<UniversalItemInPocket>& slot : EquippedSlots()) {
        const ResultItemInfo part = TryToApplyItemAbility_Universal(slot, condition);
        summed.Result_Add += part.Result_Add;
        summed.Result_Multiplyer += part.Result_Multiplyer;
    }
    return summed;
}

CharacterSelectionTabConfigsHelper::ResultItemInfo
CharacterSelectionTabConfigsHelper::TryToApplyItemAbility_Universal(
    const std::shared_ptr<UniversalItemInPocket>& item, const AbilityCondition& condition) const {
    ResultItemInfo summed;
    if (item == nullptr || _itemsConfig == nullptr) return summed;
    const std::shared_ptr<UniversalItem> kind = _itemsConfig->GetItemConfig(*item);
    if (kind == nullptr) return summed;
    for (const std::shared_ptr<RarityRelated_UniversalItemAbility>& ability : kind->Abilities) {
        // The null test must come first, since the condition takes a reference. Several matching
        // abilities on one item all count.
        if (ability == nullptr || !condition(*ability)) continue;
        const ResultItemInfo part = UpdateValueWithItemsAbility(ability, item->RarityType, item->Level);
        summed.Result_Add += part.Result_Add;
        summed.Result_Multiplyer += part.Result_Multiplyer;
    }
    return summed;
}

CharacterSelectionTabConfigsHelper::ResultItemInfo
CharacterSelectionTabConfigsHelper::UpdateValueWithItemsAbility(
    const std::shared_ptr<RarityRelated_UniversalItemAbility>& ability, RarityType itemRarity,
    int itemLevel) const {
    if (ability == nullptr || ability->UniversalItemAbility == nullptr) return {};
    // Relies on RarityType's enumerators being declared in ascending order. An item exactly at the
    // starting rarity qualifies.
    if (itemRarity < ability->StartUseFromThisRarity) return {};
    return ability->UniversalItemAbility->TESTER(itemLevel, itemRarity);
}

namespace {

// Conditions receive the outer record, whose inner ability may be null; such a record matches no
// kind.
bool IsKind(const RarityRelated_UniversalItemAbility& ability, ItemAbilityType kind) {
    return ability.UniversalItemAbility != nullptr && ability.UniversalItemAbility->ItemAbilityType == kind;
}

// IsKind runs first and guards the dereference in the second operand. The card type is compared
// only for PlayerUpgrade abilities.
bool IsUpgradeOf(const RarityRelated_UniversalItemAbility& ability, AbilityCardType card) {
    return IsKind(ability, ItemAbilityType::PlayerUpgrade) &&
           ability.UniversalItemAbility->AbilityType == card;
}

}  // namespace

bool CharacterSelectionTabConfigsHelper::IsHealthIncrease(const RarityRelated_UniversalItemAbility& ability) {
    return IsKind(ability, ItemAbilityType::HealthIncrease);
}
bool CharacterSelectionTabConfigsHelper::IsSpeedIncrease(const RarityRelated_UniversalItemAbility& ability) {
    return IsKind(ability, ItemAbilityType::RunSpeed);
}
bool CharacterSelectionTabConfigsHelper::IsReloadTime(const RarityRelated_UniversalItemAbility& ability) {
    return IsKind(ability, ItemAbilityType::ReloadTime);
}
bool CharacterSelectionTabConfigsHelper::IsCoinsMultiplayer(
    const RarityRelated_UniversalItemAbility& ability) {
    return IsKind(ability, ItemAbilityType::AdditionalMoney);
}
// Unlike health or speed, damage has no check on a kind of its own here: it is recognised as a
// player upgrade carrying the damage card, as are the two shot effects with their cards.
bool CharacterSelectionTabConfigsHelper::IsDamageIncrease(const RarityRelated_UniversalItemAbility& ability) {
    return IsUpgradeOf(ability, AbilityCardType::IncreasePlayerDamage);
}
bool CharacterSelectionTabConfigsHelper::IsElectricShot(const RarityRelated_UniversalItemAbility& ability) {
    return IsUpgradeOf(ability, AbilityCardType::ElectricPushBack);
}
bool CharacterSelectionTabConfigsHelper::IsFireShot(const RarityRelated_UniversalItemAbility& ability) {
    return IsUpgradeOf(ability, AbilityCardType::FireArrow);
}
