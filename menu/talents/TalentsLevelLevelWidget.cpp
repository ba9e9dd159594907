/*
 * Shows a zero-based rank index as a number from one, so index 0 reads "1", with the matching
 * badge sprite.
 */
#include "menu/talents/TalentsLevelLevelWidget.h"

void TalentsLevelLevelWidget::Initialize(bool isLocked, int levelIndex, glm::vec2 size) {
    if (_levelLabel) _levelLabel->SetText(std::to_string(levelIndex + 1));
    if (_backgroundImage) _backgroundImage->SetSprite(isLocked ? _lockedSprite : _unlockedSprite);
    if (_thisRect) _thisRect->SetSizeDelta(size);
}
