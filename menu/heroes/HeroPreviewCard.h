/*
 * Holds the parts of one hero card and passes a press on to its listeners. The parts are assigned
 * from outside, then Initialize binds the card to a hero; the highlight is switched by whoever
 * owns the set of cards.
 */
#pragma once

#include <memory>
#include <string>

#include "combat/heroes/HeroDataConfig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// One hero's card in the hero selection pop-up: portrait, name, and the lock with the price until it is
// owned.
class HeroPreviewCard : public eng::Component {
public:
    eng::Ref<eng::Label> _heroNameLabel;
    eng::Ref<eng::Image> _heroPreviewImage;
    eng::Ref<eng::Button> _widgetButton;
    eng::Ref<eng::GameObject> _selectedOutline;
    eng::Ref<eng::GameObject> _bottomPartOrigin;
    eng::Ref<eng::GameObject> _lockedOverlay;
    eng::Ref<eng::Label> _unlockCurrencyPriceLabel;
    eng::Ref<eng::Image> _unlockCurrencyPriceIcon;
    std::string _coinsIcon = "Coin";
    std::string _crystalsIcon = "Crystal";

    // Passes the card itself, so one listener can serve a whole row and still tell which card was
    // pressed.
    eng::Event<HeroPreviewCard*> OnWidgetClicked;

    void Initialize(HeroType heroType);
    void UpdateLayoutForStatus();
    void MakeThisWidgetSelected();
    void MakeThisWidgetNotSelected();
    void ClickOnWidget() { OnWidgetClicked.Invoke(this); }

    // Archer is also the answer while no hero is bound; test ThisHero() for null to tell the two
    // cases apart.
    HeroType ThisWidgetHero() const { return _thisHero ? _thisHero->HeroType : HeroType::Archer; }
    const std::shared_ptr<HeroDataConfig>& ThisHero() const { return _thisHero; }

private:
    // Null until Initialize has found a configuration for its hero type.
    std::shared_ptr<HeroDataConfig> _thisHero;
};
