/*
 * Copies the computed anchors to its own rectangle once, on waking, so SafeArea has to be
 * refreshed before that; later changes don't reach it.
 */
#include "frame/uikit/SafeAreaLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "frame/uikit/SafeArea.h"

void SafeAreaLayout::Awake() {
    safeContent = dynamic_cast<eng::RectTransform*>(&GetTransform());
    if (!safeContent) return;
    safeContent->SetAnchorMin(SafeArea::AnchorMin());
    safeContent->SetAnchorMax(SafeArea::AnchorMax());
}

eng::RectTransform* SafeAreaLayout::CreatePanel(const std::string& name, eng::Transform* parent) {
    eng::RectTransform* panel = eng::UiFactory::CreateStretched(name, parent);
    const glm::ivec2 screen = SafeArea::LastScreenSize();
    // Anchors still at zero would collapse the panel into the corner, so the layout is added only
    // once they are computed.
    if (screen.x >= 1 && screen.y >= 1 && SafeArea::AnchorMax() != glm::vec2(0.0f))
        panel->GetGameObject().AddComponent<SafeAreaLayout>();
    return panel;
}
