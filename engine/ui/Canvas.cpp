/*
 * Tracks the enabled canvases, orders them for drawing and fits them to the screen. OnEnable and
 * OnDisable maintain a shared registry that DrawRoots and ForceUpdateCanvases walk. An update
 * first sizes the screen-space roots, then lays out each topmost tree and syncs its positions, so
 * that layout works with the new root size. ScaleFactor links canvas units to pixels, and
 * ViewProjection gives the matrix for drawing in pixels or in the world.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace eng {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

uint64_t g_enableCounter = 0;

void SyncTree(const Transform& transform) {
    if (const RectTransform* rect = UiKinds::AsRect(&transform)) rect->SyncLocalPosition();
    for (Transform* child : transform.Children()) {
        if (child->GetGameObject().ActiveSelf()) SyncTree(*child);
    }
}

}  // namespace

void Canvas::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    // A canvas enabled again gets a higher number and so draws after its equals in SortingOrder.
    _enableOrder = ++g_enableCounter;
}

void Canvas::OnDisable() {
    auto& canvases = Registry();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void Canvas::OnDestroy() {
    OnDisable();
}

RectTransform& Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform&>(GetTransform());
}

float Canvas::ScaleFactor() const {
    if (RenderMode == CanvasRenderMode::WorldSpace) return 1.0f;
    // Blending logarithms gives doubling and halving equal weight. A 2160x1920 screen against a
    // 1080x1920 reference gives w = 1 and h = 0; at match 0.5 the result is 2^0.5, about 1.41.
    const float w = std::log2(static_cast<float>(Screen::Width()) / std::max(1.0f, ReferenceResolution.x));
    const float h = std::log2(static_cast<float>(Screen::Height()) / std::max(1.0f, ReferenceResolution.y));
    return std::pow(2.0f, w + (h - w) * std::clamp(MatchWidthOrHeight, 0.0f, 1.0f));
}

bool Canvas::IsDrawRoot() const {
    if (OverrideSorting) return true;
    const GameObject* parent = GetGameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::DrawRoots() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsDrawRoot()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
        return a->_enableOrder < b->_enableOrder;
    });
    return roots;
}

void Canvas::FitToScreen() {
    auto* parent = GetGameObject().Parent();
    if (RenderMode != CanvasRenderMode::ScreenSpaceOverlay ||
        (parent && parent->GetComponentInParent<Canvas>()))
        return;
    RectTransform& rect = GetRectTransform();
    const float scale = ScaleFactor();
    const glm::vec2 screen(Screen::Width(), Screen::Height());
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.5f));
    // Size times scale gives back the screen size in pixels: at scale 2, a 1080 pixel width
    // becomes 540 units.
    rect.SetSizeDelta(screen / scale);
    rect.SetLocalScale(glm::vec3(scale));
    rect.SetLocalRotation(glm::quat(1, 0, 0, 0));
    rect.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Registry()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        canvas->FitToScreen();
    }
    for (Canvas* canvas : Registry()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const GameObject* parent = canvas->GetGameObject().Parent();
        // Nested canvases are skipped, even overriding ones, since the walk from the topmost
        // canvas covers their tree.
        if (parent && parent->GetComponentInParent<Canvas>()) continue;
        LayoutGroup::LayoutTree(canvas->GetTransform());
        SyncTree(canvas->GetTransform());
    }
}

glm::mat4 Canvas::ViewProjection() const {
    const Canvas* root = this;
    // An overriding canvas sorts on its own but sits in the space of the canvas above it, so that
    // one's RenderMode decides.
    while (root->OverrideSorting) {
        const GameObject* parent = root->GetGameObject().Parent();
        const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        if (!above) break;
        root = above;
    }
    if (root->RenderMode == CanvasRenderMode::WorldSpace) {
        // Without a main camera a world-space canvas falls through to the pixel projection.
        if (Camera* camera = Camera::Main()) return camera->ProjectionMatrix() * camera->ViewMatrix();
    }
    return glm::ortho(0.0f, static_cast<float>(Screen::Width()), 0.0f, static_cast<float>(Screen::Height()),
                      -1000.0f, 1000.0f);
}

}  // namespace eng
