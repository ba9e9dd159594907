/*
 * Fills the top bar from the save facade and keeps its counters current. Initialize draws
 * everything and subscribes UpdateCoinsAmount to the facade's currency event; each raise redraws
 * both counters and is passed on through OnCurrencyAmountsUpdated. The rank is not part of that
 * path and changes only through InitializeTalentsXPWidget.
 */
#include "menu/topbar/TopMenuPanel.h"

#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/talents/TalentsXP_LevelConfig.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/TalentsXP_SaveDatar.h"
#include "frame/widgets/BasicButton.h"
#include "menu/topbar/CurrencyWidget.h"
#include "menu/topbar/TalentsXP_Widget.h"

void TopMenuPanel::Initialize() {
    InitializeTalentsXPWidget();
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    if (CurrencyWidget* coins = _coinsCurrencyWidget.Get()) {
        // Without a save facade the counter still works and shows 0.
        coins->Initialize(save ? save->GetCoinsAmount() : 0);
        coins->OnWidgetClick.RemoveAllListeners();
        coins->OnWidgetClick.AddListener(
            eng::Delegate<CurrencyType>(this, &TopMenuPanel::HandleClickOnCoinsWidget));
    }
    if (CurrencyWidget* crystals = _crystalsCurrencyWidget.Get()) {
        crystals->Initialize(save ? save->GetCrystalsAmount() : 0);
        crystals->OnWidgetClick.RemoveAllListeners();
        crystals->OnWidgetClick.AddListener(
            eng::Delegate<CurrencyType>(this, &TopMenuPanel::HandleClickOnCrystalsWidget));
    }
    // The facade outlives the scene: dropping the listeners of earlier visits keeps exactly one.
    if (save) {
        // This drops other objects' listeners too, so code that needs currency changes should
        // listen to OnCurrencyAmountsUpdated.
        save->OnCurrenciesUpdated().RemoveAllListeners();
        save->OnCurrenciesUpdated().AddListener(eng::Delegate<>(this, &TopMenuPanel::UpdateCoinsAmount));
    }
    if (BasicButton* settings = _settingsButton.Get()) {
        settings->RemoveAllListeners();
        settings->AddListener(eng::Delegate<>(this, &TopMenuPanel::HandleClickOnSettingsButton));
    }
}

void TopMenuPanel::UpdateCoinsAmount() {
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    if (!save) return;
    // Initialize rewires only the inner button; the panel's own OnWidgetClick listener stays in
    // place.
    if (CurrencyWidget* coins = _coinsCurrencyWidget.Get()) coins->Initialize(save->GetCoinsAmount());
    if (CurrencyWidget* crystals = _crystalsCurrencyWidget.Get())
        crystals->Initialize(save->GetCrystalsAmount());
    // Raised last, so listeners find the counters already up to date.
    OnCurrencyAmountsUpdated.Invoke();
}

void TopMenuPanel::InitializeTalentsXPWidget() {
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    if (!save) return;
    const std::shared_ptr<TalentsXP_SaveDatar> talents = save->GetPlayerTalentsXPSaveData();
    // The config is null without talent data, without a container or when the level has no entry;
    // each case logs the same error and leaves the widget unchanged.
    std::shared_ptr<TalentsXP_LevelConfig> config =
        (talents && _talentsConfig) ? _talentsConfig->GetXPLevelConfigByLevelNumber(talents->TalentsXP_Level)
                                    : nullptr;
    if (!config) {
        CustomLogger::LogError("NO CONFIG FOR PLAYER SAVED-LEVEL");
        return;
    }
    if (TalentsXP_Widget* widget = _talentsXP_widget.Get())
        widget->SetProgressBarStatus(talents->TalentsXP_Level, config->MaxXPToReach,
                                     talents->TalentsXP_Points);
}

void TopMenuPanel::HandleClickOnCoinsWidget(CurrencyType /*type*/) {
    CustomLogger::LogUI("CLICK ON COINS WIDGET");
}

void TopMenuPanel::HandleClickOnCrystalsWidget(CurrencyType /*type*/) {
    CustomLogger::LogUI("CLICK ON CRYSTALS WIDGET");
}

void TopMenuPanel::HandleClickOnSettingsButton() {
    OnSettingsPopUpButtonClicked.Invoke();
}
