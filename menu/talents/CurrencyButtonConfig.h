#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "frame/widgets/BasicButton.h"

// One currency's price button of the talent purchase pop-up and its two looks.
struct CurrencyButtonConfig {
    eng::Ref<BasicButton> Button;
    eng::Ref<eng::Label> ButtonLabel;
    std::string ActiveButtonSprite;
    std::string PassiveButtonSprite;
};
