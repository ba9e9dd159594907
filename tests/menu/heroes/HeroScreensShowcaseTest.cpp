/*
 * Draws the hero tab in three states, as it first appears, with the hero list open on its second
 * card, and with the pop-up of the worn armour, each time initialising the tab before clicking its
 * buttons.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "menu/MenuShowcase.h"
#include "menu/heroes/CharacterSelectionTab.h"
#include "menu/heroes/CharacterSelectionTabTemplate.h"

using menutest::After;
using menutest::Showcase;

TEST(MenuScreensShowcase, HeroTab) {
    Showcase("hero_tab", [](eng::Transform& safe) {
        CharacterSelectionTab& tab = CharacterSelectionTabTemplate::Build(safe, nullptr);
        tab.Initialize();
    });
}

TEST(MenuScreensShowcase, HeroSelection) {
    Showcase("hero_selection", [](eng::Transform& safe) {
        CharacterSelectionTab& tab = CharacterSelectionTabTemplate::Build(safe, nullptr);
        tab.Initialize();
        tab._heroDisplayWidget->_heroListButton->ThisButton()->OnClick.Invoke();
        // Waits 0.2 seconds after the click that opens the list, well before the picture at 1.5
        // seconds, then picks the second card.
        After(0.2f, [&tab] {
            auto* parent = tab._heroSelectionPopUp->_heroCardsWidget->_previewParent.Get();
            parent->GetChild(1)
                ->GetGameObject()
                .GetComponent<HeroPreviewCard>()
                ->_widgetButton->OnClick.Invoke();
        });
    });
}

TEST(MenuScreensShowcase, ItemPopUp) {
    Showcase("item_popup", [](eng::Transform& safe) {
        CharacterSelectionTab& tab = CharacterSelectionTabTemplate::Build(safe, nullptr);
        tab.Initialize();
        // Works because the showcase save wears an armour; a click on an empty slot would open no
        // pop-up.
        tab._heroDisplayWidget->_armourSlot->_thisSlotButton->ThisButton()->OnClick.Invoke();
    });
}
