#pragma once

// Developer setting WW_SHOW_POPUP=<template name> (e.g. GameSettingsPopUp, CardsSelectionPopUp,
// LastChanceToContinuePopUp, LevelWinPopUp, LevelLosePopUp, RateUsCustomPopUp, FortuneWheelPopUp): the game
// scene opens that pop-up through its route with sample data, for screenshots and for trying its buttons by
// hand.
class PopUpPreview {
public:
    static constexpr const char* ENVIRONMENT = "WW_SHOW_POPUP";

    // Opens the pop-up the setting names in the active scene; nothing without the setting, an error line for
    // a name that is no pop-up template.
    static void ShowFromEnvironment();
};
