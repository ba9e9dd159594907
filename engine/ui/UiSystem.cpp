/*
 * Hooks the UI into the frame and draws it. Install registers pointer events, canvas layout and an
 * overlay that calls PopulateCanvases, which starts one Draw walk for each draw root. Draw goes
 * down the object tree carrying the group alpha and the mask cut by value, so what one branch
 * changes never reaches its siblings. The batch's clip, in contrast, is shared state that stays
 * set between graphics, so it is compared before each one and cleared at the end.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiKinds.h"

namespace eng {

namespace {

// The cut in force while a subtree draws: the innermost mask's rectangle and what the masks above
// it leave (the whole screen when none), in device coordinates.
struct ClipState {
    bool Masked = false;
    glm::vec4 Inner{-1.0f, -1.0f, 1.0f, 1.0f};
    // Both rectangles hold min x, min y, max x, max y; the defaults span the full device range.
    glm::vec4 Outer{-1.0f, -1.0f, 1.0f, 1.0f};
};

// Rectangles that do not meet give a max below the min, which the caller must test for.
glm::vec4 Overlap(const glm::vec4& a, const glm::vec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// Touches the batch only when the cut really differs, so neighbouring graphics under one mask
// cause no clip changes.
void ApplyClip(UiBatch& batch, bool clipped, const glm::vec4& clip) {
    if (!clipped) {
        if (batch.HasClip()) batch.ClearClip();
    } else if (!batch.HasClip() || batch.Clip() != clip) {
        batch.SetClip(clip);
    }
}

void PopulateGraphic(Graphic& graphic, UiBatch& batch, float alpha, const ClipState& state) {
    if (state.Masked && RectMask::IsInverted(graphic)) {
        // Outside the innermost mask, inside the outer ones: four bands around the hole.
        const glm::vec4& in = state.Inner;
        const glm::vec4& out = state.Outer;
        // Bottom and top bands run the full outer width; left and right fill only the height
        // between them, so nothing is drawn twice. With the outer cut at -1 to 1 and a hole from
        // -0.5 to 0.5 on both axes, the left band is (-1, -0.5, -0.5, 0.5).
        const glm::vec4 bands[4] = {
            {out.x, out.y, out.z, in.y},
            {out.x, in.w, out.z, out.w},
            {out.x, std::max(in.y, out.y), in.x, std::min(in.w, out.w)},
            {in.z, std::max(in.y, out.y), out.z, std::min(in.w, out.w)},
        };
        for (const glm::vec4& band : bands) {
            const glm::vec4 cut = Overlap(band, out);
            // A hole flush with an outer edge leaves a band without area there. The graphic is
            // populated once for each band that remains, up to four times.
            if (cut.z <= cut.x || cut.w <= cut.y) continue;
            ApplyClip(batch, true, cut);
            graphic.Populate(batch, alpha);
        }
        return;
    }
    ApplyClip(batch, state.Masked, state.Inner);
    graphic.Populate(batch, alpha);
}

void Draw(GameObject& object, UiBatch& batch, const Canvas& canvas, float alpha, bool root, ClipState state) {
    if (!object.ActiveSelf()) return;
    std::uint32_t kinds = 0;
    // The union of roles lets the steps below skip their own component scans on objects that lack
    // the role.
    for (const auto& c : object.Components()) kinds |= UiKinds::Of(*c);
    // A nested canvas that sorts on its own ends this walk for its whole subtree. The root is
    // exempt, or such a canvas could not draw when its own walk starts.
    if (!root && (kinds & UiKinds::CANVAS)) {
        auto* canvasHere = UiKinds::First<Canvas>(object, UiKinds::CANVAS);
        if (canvasHere && canvasHere->IsEnabled() && canvasHere->OverrideSorting) return;
    }
    if (kinds & UiKinds::CANVAS_GROUP) {
        for (const auto& c : object.Components()) {
            if (!(UiKinds::Of(*c) & UiKinds::CANVAS_GROUP)) continue;
            auto* group = static_cast<CanvasGroup*>(c.get());
            if (!group->IsEnabled()) continue;
            // Nested groups multiply, so 0.5 inside 0.5 draws at 0.25, while a group that ignores
            // its parents starts again from its own alpha.
            alpha = group->IgnoreParentGroups ? group->GetAlpha() : alpha * group->GetAlpha();
        }
    }
    if (alpha <= 0.0f) return;
    if (kinds & UiKinds::MASK) {
        auto* mask = UiKinds::First<RectMask>(object, UiKinds::MASK);
        if (mask && mask->IsEnabled()) {
            // The cut so far becomes the outer one, and the new mask can only narrow it: inside x
            // -0.5 to 0.5, a mask from 0 to 1 leaves 0 to 0.5. This comes before the graphics, so
            // the mask also cuts those on its own object.
            const glm::vec4 outer = state.Masked ? state.Inner : state.Outer;
            state.Outer = outer;
            state.Inner = Overlap(outer, mask->DeviceRect(canvas));
            state.Masked = true;
        }
    }
    if (kinds & UiKinds::GRAPHIC) {
        for (const auto& c : object.Components()) {
            if (!(UiKinds::Of(*c) & UiKinds::GRAPHIC)) continue;
            auto* graphic = static_cast<Graphic*>(c.get());
            if (graphic->IsEnabled() && !graphic->IsDestroyRequested())
                PopulateGraphic(*graphic, batch, alpha, state);
        }
    }
    // Children follow their parent's graphics, in child order, so they enter the batch later.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Draw(*object.Child(i), batch, canvas, alpha, false, state);
}

}  // namespace

void UiSystem::PopulateCanvases(UiBatch& batch) {
    for (Canvas* canvas : Canvas::DrawRoots()) {
        batch.SetMatrix(canvas->ViewProjection());
        // A nested canvas that sorts on its own still fades with the groups above it.
        const GameObject* parent = canvas->GetGameObject().Parent();
        const float alpha = parent ? CanvasGroup::EffectiveAlpha(*parent) : 1.0f;
        // ... and is cut by the masks above it.
        ClipState state;
        if (parent && RectMask::ClipOf(*parent, *canvas, state.Inner)) state.Masked = true;
        Draw(canvas->GetGameObject(), batch, *canvas, alpha, true, state);
    }
    // The last graphic may have left its cut set, and later users of the batch must not inherit
    // it.
    if (batch.HasClip()) batch.ClearClip();
}

void UiSystem::Install(Application& app) {
    EventSystem::Instance().Reset();
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::UiEvents,
                     [] { EventSystem::Instance().Process(); });
    app.AddPhaseHook(FramePhase::LateUpdate, PhaseOrder::CanvasLayout, [] { Canvas::ForceUpdateCanvases(); });
    // Without a render system, events and layout still run but nothing is drawn.
    if (RenderSystem* render = RenderSystem::Instance()) {
        render->AddOverlay(0, [](UiBatch& batch) { PopulateCanvases(batch); });
    }
}

}  // namespace eng
