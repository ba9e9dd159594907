/*
 * Adds a coin label to the show and hide behaviour of its base.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "frame/uikit/BaseUIBehaviour.h"

class GameResourcesController;

// Shows the template's coin counter.
class CoinsUI : public BaseUIBehaviour {
public:
    eng::Ref<eng::Label> coinsText;
    // Has to be set before Init, which fills the label and subscribes.
    std::shared_ptr<GameResourcesController> _resourcesController;

    void Init() override;
    void SetCoinsText();
};
