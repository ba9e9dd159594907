/*
 * Connects the row of hero cards, the large preview and the save data. _displayHero is the hero
 * being looked at, and the saved hero is the one in use; they differ while the player browses. A
 * card click changes only the first, while choosing or buying also changes the second, refreshes
 * both widgets and announces the result.
 */
#include "menu/heroes/HeroSelectionPopUp.h"

#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"

HeroType HeroSelectionPopUp::_savedSelectedHero() const {
    return GameSaveDataHelper::Instance != nullptr ? GameSaveDataHelper::Instance->HeroSaveData()->HeroType
                                                   : HeroType::Archer;
}

void HeroSelectionPopUp::Initialize() {
    // Each opening through Initialize starts from the hero in use and drops whatever was previewed
    // before.
    _displayHero = _savedSelectedHero();
    if (_heroCardsWidget) {
        // The listeners are replaced on every call, as repeated openings would otherwise make one
        // press act several times.
        _heroCardsWidget->OnWidgetPreviewClicked.RemoveAllListeners();
        _heroCardsWidget->OnWidgetPreviewClicked.AddListener(
            eng::Delegate<HeroPreviewCard*>(this, &HeroSelectionPopUp::DetectClick_Preview));
    }
    if (_selectedHeroPreview) {
        _selectedHeroPreview->OnSelectedNewHero.RemoveAllListeners();
        _selectedHeroPreview->OnSelectedNewHero.AddListener(
            eng::Delegate<>(this, &HeroSelectionPopUp::DetectClick_Choose));
        _selectedHeroPreview->OnPurchaseClick.RemoveAllListeners();
        _selectedHeroPreview->OnPurchaseClick.AddListener(
            eng::Delegate<>(this, &HeroSelectionPopUp::DetectClick_Purchase));
    }
    if (_returnButton) {
        _returnButton->RemoveAllListeners();
        _returnButton->AddListener(eng::Delegate<>(*this, [this] { OnReturnButtonPressed.Invoke(); }));
    }
    // Building the row highlights a card without raising a click event, so the preview has to be
    // filled by its own call.
    if (_heroCardsWidget) _heroCardsWidget->Initialize(_displayHero);
    if (_selectedHeroPreview) _selectedHeroPreview->Initialize(_displayHero, _savedSelectedHero());
}

void HeroSelectionPopUp::DetectClick_Preview(HeroPreviewCard* card) {
    if (card == nullptr) return;
    _displayHero = card->ThisWidgetHero();
    // The preview receives both the hero to show and the saved one; browsing writes nothing to the
    // save data.
    if (_selectedHeroPreview) _selectedHeroPreview->Initialize(_displayHero, _savedSelectedHero());
}

void HeroSelectionPopUp::DetectClick_Choose() {
    if (GameSaveDataHelper::Instance == nullptr) return;
    GameSaveDataHelper::Instance->SetNewSelectedHeroType(_displayHero);
    if (_selectedHeroPreview) _selectedHeroPreview->Initialize(_displayHero, _savedSelectedHero());
    // Rebuilds the cards with the chosen hero highlighted.
    if (_heroCardsWidget) _heroCardsWidget->Initialize(_displayHero);
    OnNewHeroTypeSelected.Invoke(_savedSelectedHero());
}

void HeroSelectionPopUp::DetectClick_Purchase() {
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    const auto hero = _selectedHeroPreview ? _selectedHeroPreview->ThisHero() : nullptr;
    // The hero held by the preview must match _displayHero, so that the price paid and the hero
    // granted belong together. A hero without a price cannot be bought here.
    if (save == nullptr || !hero || hero->HeroType != _displayHero || !hero->PurchasePrice) return;
    auto section = save->HeroSaveData();
    // Only the active purchase button, shown while the price is affordable, leads here; a hero already owned
    // (a second press in the same frame) is not paid twice.
    if (section->PurchasedHeroes.Contains(_displayHero) || !save->IsEnoughResources(hero->PurchasePrice))
        return;
    // The spending, the new hero and the choice reach the file in one write.
    save->RemoveCurrencyPrice(hero->PurchasePrice);
    section->PurchasedHeroes.Add(_displayHero);
    section->HeroType = _displayHero;
    save->SaveGame();
    // Refreshed after the purchase is recorded: the new cards read the list of purchased heroes,
    // and the bought one appears without its lock.
    if (_selectedHeroPreview) _selectedHeroPreview->Initialize(_displayHero, _savedSelectedHero());
    if (_heroCardsWidget) _heroCardsWidget->Initialize(_displayHero);
    OnNewHeroTypeSelected.Invoke(_savedSelectedHero());
}
