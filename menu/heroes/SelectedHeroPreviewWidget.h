#pragma once

#include <memory>
#include <string>

#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/heroes/HeroDataConfig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/widgets/BasicButton.h"
#include "menu/heroes/CurrencyPriceButton.h"
#include "menu/heroes/PlayerHeroSpecialAbilityWidget.h"

// The large preview of the hero selection pop-up: the shown hero's looks, base stats and starting ability,
// and the one thing the player can do with it (select it, buy it, or read why it is not for sale yet).
class SelectedHeroPreviewWidget : public eng::Component {
public:
    eng::Ref<eng::Image> _heroIcon;
    eng::Ref<eng::Label> _heroName;
    eng::Ref<eng::Label> _heroDescription;
    eng::Ref<eng::Label> _heroDamageLabel;
    eng::Ref<eng::Label> _heroHealthLabel;
    eng::Ref<PlayerHeroSpecialAbilityWidget> _heroAbilityWidget;
    eng::Ref<CurrencyPriceButton> _purchaseButton_Active;
    eng::Ref<CurrencyPriceButton> _purchaseButton_Passive;
    eng::Ref<BasicButton> _selectButton;
    eng::Ref<eng::GameObject> _infoTableSoon;
    eng::Ref<eng::Label> _infoTableText;
    std::string infoComingSoonText = "Soon";
    std::string infoProgressText = "Complete {0}";
    std::shared_ptr<GameAreaConfigContainer> _gameAreaConfigContainer;

    eng::Event<> OnSelectedNewHero;
    eng::Event<> OnPurchaseClick;

    void Initialize(HeroType shown, HeroType selected);
    void UpdateLayoutForStatus(HeroType selected);

    void DetectClickOnSelectButton() { OnSelectedNewHero.Invoke(); }
    void DetectPurchaseClick() { OnPurchaseClick.Invoke(); }
    void DetectFailPurchaseClick();

    const std::shared_ptr<HeroDataConfig>& ThisHero() const { return _thisHero; }

private:
    void ShowInfo(const std::string& text);

    std::shared_ptr<HeroDataConfig> _thisHero;
};
