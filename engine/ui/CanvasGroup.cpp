/*
 * Answers alpha and input questions by walking from an object up through its parents. ForGroups
 * does the walk and hands each enabled group to a visitor, which multiplies alphas or looks for a
 * group that forbids input.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiKinds.h"

namespace eng {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

namespace {

template <typename F>
void ForGroups(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            // The kind bit is what makes the static_cast below valid.
            if (!(UiKinds::Of(*c) & UiKinds::CANVAS_GROUP) || c->IsDestroyRequested()) continue;
            auto* group = static_cast<CanvasGroup*>(c.get());
            if (!group->IsEnabled()) continue;
            if (!visit(*group)) return;
            // The group itself still counts; the walk ends after it.
            if (group->IgnoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForGroups(object, [&](CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= g.GetAlpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](CanvasGroup& g) {
        if (!g.BlocksRaycasts) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](CanvasGroup& g) {
        if (!g.Interactable) allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace eng
