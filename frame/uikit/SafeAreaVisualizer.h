#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Shows the safe area and the bands above and below it, refreshed every frame.
class SafeAreaVisualizer : public eng::Component {
public:
    eng::Ref<eng::RectTransform> safeAreaPanel;
    eng::Ref<eng::RectTransform> topPanel;
    eng::Ref<eng::RectTransform> bottomPanel;

    void Update() override;
};
