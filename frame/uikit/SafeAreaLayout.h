#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Fits its rectangle to the safe area computed at start-up, once, when it wakes.
class SafeAreaLayout : public eng::Component {
public:
    eng::Ref<eng::RectTransform> safeContent;

    void Awake() override;

    // A full-screen panel under `parent` that the layout fits inside the safe area; before the
    // safe area is first computed (no screen yet) the panel stays full-screen.
    static eng::RectTransform* CreatePanel(const std::string& name, eng::Transform* parent);
};
