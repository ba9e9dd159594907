/*
 * Gives a tab's canvases their sorting orders and switches its page object on or off, skipping
 * references that are empty.
 */
#include "menu/tabs/MainMenuTabContent.h"

#include "engine/ui/Canvas.h"

void MainMenuTabContent::InitializeWithOrders(int targetCanvasOrder) {
    // Both orders are recorded even when a canvas is absent; a target of 10 stores 10 and 8.
    _thisCanvasOrder = targetCanvasOrder;
    _backgroundCanvasOrder = targetCanvasOrder - 2;
    if (eng::Canvas* canvas = _thisCanvas.Get()) canvas->SortingOrder = targetCanvasOrder;
    if (eng::Canvas* background = _backgroundCanvas.Get()) background->SortingOrder = _backgroundCanvasOrder;
}

void MainMenuTabContent::AnimateTab_Show() {
    if (eng::GameObject* tab = _tabObject.Get()) tab->SetActive(true);
}

void MainMenuTabContent::AnimateTab_Hide() {
    if (eng::GameObject* tab = _tabObject.Get()) tab->SetActive(false);
}
