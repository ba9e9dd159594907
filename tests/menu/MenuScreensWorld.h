#pragma once

#include <memory>

#include "combat/InMemorySaveStore.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "frame/save/GameSaveDataHelper.h"
#include "support/UiTestApp.h"

namespace menutest {

// A headless UI application with a loaded save in memory (it counts the file writes) and a canvas for the
// screens under test.
struct MenuScreensWorld {
    uitest::UiTestApp Ui;
    std::shared_ptr<InMemorySaveStore> Store = std::make_shared<InMemorySaveStore>();
    std::shared_ptr<GameAreaConfigContainer> Areas = std::make_shared<GameAreaConfigContainer>();
    GameSaveDataHelper Save{Areas};
    eng::Canvas* Canvas = nullptr;

    MenuScreensWorld() {
        Save.Initialize(Store);
        Canvas = eng::UiFactory::CreateCanvas("MenuCanvas", 7);
        SetCoins(0);
    }

    // A fresh save starts with some coins; tests name their purse.
    void SetCoins(int coins) {
        Save.RemoveCoins(Save.GetCoinsAmount());
        Save.AddCoinsAmount(coins);
    }

    eng::Transform& Root() { return Canvas->GetTransform(); }
    void Frames(int count) { Ui.App.RunFrames(count); }
};

}  // namespace menutest
