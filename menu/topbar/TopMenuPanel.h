#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/CurrencyType.h"

class BasicButton;
class CurrencyWidget;
class TalentsXP_ConfigsContainer;
class TalentsXP_Widget;

// The top bar: the talents rank, the coins and crystals counters and the settings button. It is the one
// listener of the save facade's currency event, so the counters follow every purchase and income.
class TopMenuPanel : public eng::Component {
public:
    eng::Ref<TalentsXP_Widget> _talentsXP_widget;
    eng::Ref<CurrencyWidget> _crystalsCurrencyWidget;
    eng::Ref<CurrencyWidget> _coinsCurrencyWidget;
    eng::Ref<BasicButton> _settingsButton;
    std::shared_ptr<TalentsXP_ConfigsContainer> _talentsConfig;
    eng::Event<> OnSettingsPopUpButtonClicked;
    // Raised after every refresh of the counters (the menu's tabs refresh their prices and badges on it).
    eng::Event<> OnCurrencyAmountsUpdated;

    void Initialize();
    void UpdateCoinsAmount();
    void InitializeTalentsXPWidget();
    void HandleClickOnCoinsWidget(CurrencyType type);
    void HandleClickOnCrystalsWidget(CurrencyType type);
    void HandleClickOnSettingsButton();
};
