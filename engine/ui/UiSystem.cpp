#include "engine/ui/UiSystem.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiKinds.h"

namespace eng {

namespace {

void Draw(GameObject& object, UiBatch& batch, float alpha, bool root) {
    if (!object.ActiveSelf()) return;
    std::uint32_t kinds = 0;
    for (const auto& c : object.Components()) kinds |= UiKinds::Of(*c);
    if (!root && (kinds & UiKinds::CANVAS)) {
        auto* canvas = UiKinds::First<Canvas>(object, UiKinds::CANVAS);
        if (canvas && canvas->IsEnabled() && canvas->OverrideSorting) return;
    }
    if (kinds & UiKinds::CANVAS_GROUP) {
        for (const auto& c : object.Components()) {
            if (!(UiKinds::Of(*c) & UiKinds::CANVAS_GROUP)) continue;
            auto* group = static_cast<CanvasGroup*>(c.get());
            if (!group->IsEnabled()) continue;
            alpha = group->IgnoreParentGroups ? group->GetAlpha() : alpha * group->GetAlpha();
        }
    }
    if (alpha <= 0.0f) return;
    if (kinds & UiKinds::GRAPHIC) {
        for (const auto& c : object.Components()) {
            if (!(UiKinds::Of(*c) & UiKinds::GRAPHIC)) continue;
            auto* graphic = static_cast<Graphic*>(c.get());
            if (graphic->IsEnabled() && !graphic->IsDestroyRequested()) graphic->Populate(batch, alpha);
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Draw(*object.Child(i), batch, alpha, false);
}

}  // namespace

void UiSystem::PopulateCanvases(UiBatch& batch) {
    for (Canvas* canvas : Canvas::DrawRoots()) {
        batch.SetMatrix(canvas->ViewProjection());
        // A nested canvas that sorts on its own still fades with the groups above it.
        const GameObject* parent = canvas->GetGameObject().Parent();
        const float alpha = parent ? CanvasGroup::EffectiveAlpha(*parent) : 1.0f;
        Draw(canvas->GetGameObject(), batch, alpha, true);
    }
}

void UiSystem::Install(Application& app) {
    EventSystem::Instance().Reset();
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::UiEvents,
                     [] { EventSystem::Instance().Process(); });
    app.AddPhaseHook(FramePhase::LateUpdate, PhaseOrder::CanvasLayout, [] { Canvas::ForceUpdateCanvases(); });
    if (RenderSystem* render = RenderSystem::Instance()) {
        render->AddOverlay(0, [](UiBatch& batch) { PopulateCanvases(batch); });
    }
}

}  // namespace eng
