/*
 * Refreshes the safe area in each Update and fits one panel to it, one to the strip above and one
 * to the strip below.
 */
#include "frame/uikit/SafeAreaVisualizer.h"

#include "frame/uikit/SafeArea.h"

void SafeAreaVisualizer::Update() {
    SafeArea::Refresh();
    const glm::vec2 min = SafeArea::AnchorMin();
    const glm::vec2 max = SafeArea::AnchorMax();
    if (topPanel) {
        // The strips span the full width; only safeAreaPanel follows the side insets.
        topPanel->SetAnchorMin({0.0f, max.y});
        topPanel->SetAnchorMax({1.0f, 1.0f});
    }
    if (safeAreaPanel) {
        safeAreaPanel->SetAnchorMin(min);
        safeAreaPanel->SetAnchorMax(max);
    }
    if (bottomPanel) {
        bottomPanel->SetAnchorMin({0.0f, 0.0f});
        bottomPanel->SetAnchorMax({1.0f, min.y});
    }
}
