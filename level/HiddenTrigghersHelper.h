#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

// Developer aid: the drawn shapes of the scene's trigger areas and colliders, hidden when the scene starts
// and shown again on request.
class HiddenTrigghersHelper : public eng::Component {
public:
    std::vector<eng::Ref<eng::MeshRenderer>> _hiddenTriggers;
    std::vector<eng::Ref<eng::MeshRenderer>> _hiddenColliders;

    void Start() override;
    void ShowAllTrigger() { SetShown(_hiddenTriggers, true); }
    void HideAllTrigger() { SetShown(_hiddenTriggers, false); }
    void ShowAllColliders() { SetShown(_hiddenColliders, true); }
    void HideAllColliders() { SetShown(_hiddenColliders, false); }

private:
    static void SetShown(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers, bool shown);
};
