#pragma once

#include <memory>

#include "combat/heroes/HeroDataConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/widgets/BasicButton.h"
#include "menu/heroes/HeroInfoWidget.h"
#include "menu/inventory/UniversalItemSlot.h"

// The selected hero on the hero tab: name, portrait, the four equipment slots and the totals with items.
class HeroTotalDisplayWidget : public eng::Component {
public:
    eng::Ref<eng::Label> _heroNameLabel;
    eng::Ref<eng::Image> _heroIcon;
    eng::Ref<HeroInfoWidget> _statsWidget;
    eng::Ref<BasicButton> _heroListButton;
    eng::Ref<UniversalItemSlot> _weaponSLot;
    eng::Ref<UniversalItemSlot> _armourSlot;
    eng::Ref<UniversalItemSlot> _amuletSlot;
    eng::Ref<UniversalItemSlot> _bootsSlot;

    eng::Event<> TriggerHeroSelection;
    eng::Event<UniversalItemSlot*> OnItemSlotClicked;

    // Reloads the selected hero; without its configuration the display keeps what it showed.
    void DisplayActualInfoAboutPlayerHero();
    void InitializeHeroDataToWidget();
    void InitializePlayerFinalStats();
    void HandleClickOnHeroListButton();
    void HandleClickOnItemSlot(UniversalItemSlot* slot);

    const std::shared_ptr<HeroDataConfig>& CurrentPlayerHero() const { return _currentPlayerHero; }

private:
    std::shared_ptr<HeroDataConfig> _currentPlayerHero;
    std::shared_ptr<PlayerHeroSaveData> _playerHeroesSaveData;
};
