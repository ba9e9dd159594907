#pragma once

#include "menu/tabs/MainMenuTabContent.h"

// The coming-soon tab: a page with no behaviour of its own; it keeps the sorting orders it was built with.
class CommingSoonTab : public MainMenuTabContent {};
