#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Canvas;
}

// Base of every main-menu tab: the tab's object is shown and hidden by the tab bar's switch, and its
// canvas (and the optional background canvas behind it) get their sorting orders from the menu.
class MainMenuTabContent : public eng::Component {
public:
    eng::Ref<eng::Canvas> _thisCanvas;
    eng::Ref<eng::Canvas> _backgroundCanvas;  // optional
    eng::Ref<eng::GameObject> _tabObject;
    int _thisCanvasOrder = 0;
    int _backgroundCanvasOrder = 0;

    // The tab's canvas gets `targetCanvasOrder`, the background canvas two below it.
    virtual void InitializeWithOrders(int targetCanvasOrder);
    virtual void AnimateTab_Show();
    virtual void AnimateTab_Hide();
    // Coins or crystals changed while the menu is open (a purchase on another tab, an income): tabs
    // that show prices or badges refresh them here. The top bar's refresh calls it on every tab.
    virtual void HandleCurrenciesUpdated() {}
};
