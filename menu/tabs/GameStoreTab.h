#pragma once

#include "menu/tabs/MainMenuTabContent.h"

// The game-store tab: a page with no behaviour of its own.
class GameStoreTab : public MainMenuTabContent {};
