/*
 * Gives stars below `count` the filled sprite, the rest the background.
 */
#include "frame/uikit/StarsUI.h"

void StarsUI::SetCount(int count) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetSprite(static_cast<int>(i) < count ? starIcon : starBackgroundIcon);
}
