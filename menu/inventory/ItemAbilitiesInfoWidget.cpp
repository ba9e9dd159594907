/*
 * Fills the fixed ability rows of the item pop-up from the item's configuration. The rows are
 * hidden before anything is checked, so an early return leaves no row from the item shown before.
 */
#include "menu/inventory/ItemAbilitiesInfoWidget.h"

#include <algorithm>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/Log.h"
#include "frame/logging/CustomLogger.h"

void ItemAbilitiesInfoWidget::HideAllWidgets() {
    for (const auto& row : _abilitiesWidgets)
        if (row) row->Hide();
}

void ItemAbilitiesInfoWidget::Initialize(const std::shared_ptr<UniversalItemInPocket>& item) {
    HideAllWidgets();
    if (!item) {
        CustomLogger::LogError("No info in abilities initialization. Aborted.");
        return;
    }
    const auto& items = CharacterSelectionTabConfigsHelper::Instance()->ItemsConfig();
    const auto kind = items ? items->GetItemConfig(*item) : nullptr;
    if (_abilitiesWidgets.empty() || !kind || kind->Abilities.empty()) return;
    std::vector<std::shared_ptr<RarityRelated_UniversalItemAbility>> shown;
    for (const auto& ability : kind->Abilities) {
        // Null entries and the None kind are dropped here, so a gap in the configuration does not
        // use up a row.
        if (!ability || !ability->UniversalItemAbility ||
            ability->UniversalItemAbility->ItemAbilityType == ItemAbilityType::None)
            continue;
        eng::Log::Info("[###] ADD : " + kind->ItemName);
        shown.push_back(ability);
    }
    // With 3 rows and 5 usable abilities the first 3 are shown; with 2 abilities the third row
    // stays hidden by the call above.
    const std::size_t rows = std::min(_abilitiesWidgets.size(), shown.size());
    for (std::size_t i = 0; i < rows; ++i)
        if (_abilitiesWidgets[i]) _abilitiesWidgets[i]->Initalize(shown[i], item);
}
