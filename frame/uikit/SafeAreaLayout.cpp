#include "frame/uikit/SafeAreaLayout.h"

#include "frame/uikit/SafeArea.h"

void SafeAreaLayout::Awake() {
    safeContent = dynamic_cast<eng::RectTransform*>(&GetTransform());
    if (!safeContent) return;
    safeContent->SetAnchorMin(SafeArea::AnchorMin());
    safeContent->SetAnchorMax(SafeArea::AnchorMax());
}
