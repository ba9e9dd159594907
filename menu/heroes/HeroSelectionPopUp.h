#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/HeroType.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUp.h"
#include "menu/heroes/HeroPreviewCardsArea.h"
#include "menu/heroes/SelectedHeroPreviewWidget.h"

// The hero selection pop-up: every configured hero can be previewed, chosen when owned, or bought.
class HeroSelectionPopUp : public PopUp {
public:
    eng::Ref<SelectedHeroPreviewWidget> _selectedHeroPreview;
    eng::Ref<HeroPreviewCardsArea> _heroCardsWidget;
    eng::Ref<BasicButton> _returnButton;

    eng::Event<HeroType> OnNewHeroTypeSelected;
    eng::Event<> OnReturnButtonPressed;

    void Initialize();
    void DetectClick_Preview(HeroPreviewCard* card);
    void DetectClick_Choose();
    // Spends the price, owns, selects and writes the save file once.
    void DetectClick_Purchase();

    HeroType DisplayHero() const { return _displayHero; }
    HeroType _savedSelectedHero() const;

private:
    HeroType _displayHero = HeroType::Archer;
};
