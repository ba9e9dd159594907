/*
 * Assembles a unit's health bar from UI primitives and connects it to the handler that drives it.
 * Build makes a world-space canvas as a child of the unit, hangs two sliders and the damage labels
 * under one back image, and stores pointers to them in a new HealthBarHandler. Each call adds
 * another canvas and handler.
 */
#include "combat/units/models/UnitHealthBar.h"

#include <string>

#include "combat/units/models/HealthBarBillboard.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

constexpr glm::vec2 BAR_SIZE{160.0f, 22.0f};
// The 160 by 22 canvas becomes 1.6 m by 0.22 m when the unit itself is unscaled.
constexpr float CANVAS_SCALE = 0.01f;  // canvas units to metres

// `fill` may be null when the caller does not need the coloured image.
eng::Slider* Bar(const std::string& name, eng::Transform* parent, const glm::vec4& colour,
                 eng::Image** fill) {
    eng::RectTransform* rect = eng::UiFactory::CreateStretched(name, parent);
    auto* slider = rect->GetGameObject().AddComponent<eng::Slider>();
    eng::Image* image = eng::UiFactory::CreateImage("Fill", &rect->GetTransform(), "", colour);
    // Anchors at opposite corners with zero size make the fill cover the whole bar; the pivot sits
    // at the left edge.
    eng::UiFactory::Place(image->GetRectTransform(), {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    slider->FillRect = &image->GetRectTransform();
    if (fill) *fill = image;
    return slider;
}

}  // namespace

HealthBarHandler* UnitHealthBar::Build(eng::Transform& unit, float height, int labels) {
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("HealthBar", 10, &unit);
    canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
    eng::Transform& canvasTrans = canvas->GetTransform();
    canvasTrans.SetLocalPosition({0, height, 0});
    canvasTrans.SetLocalScale(glm::vec3(CANVAS_SCALE));
    canvas->GetRectTransform().SetSizeDelta(BAR_SIZE);
    canvas->GetGameObject().AddComponent<HealthBarBillboard>();

    eng::Image* back =
        eng::UiFactory::CreateImage("Back", &canvasTrans, "", {0.1f, 0.1f, 0.1f, 0.85f}, BAR_SIZE);
    eng::Transform* barRoot = &back->GetTransform();
    auto* handler = unit.GetGameObject().AddComponent<HealthBarHandler>();
    handler->_healthProgressBarObject = barRoot;
    // Created before Main, so the lag bar lies beneath it.
    handler->_healthProgressBar_tweener = Bar("Lag", barRoot, {1.0f, 0.85f, 0.6f, 1.0f}, nullptr);
    eng::Image* fill = nullptr;
    handler->_healthProgressBar = Bar("Main", barRoot, {0.25f, 0.85f, 0.25f, 1.0f}, &fill);
    handler->_fillImage = fill;
    handler->_tweenDuration = 0.4f;
    for (int i = 0; i < labels; ++i) {
        // Offsets are centred on the bar: three labels get x of -60, 0 and 60, and y of 8, 22 and
        // 8.
        eng::Label* label = eng::UiFactory::CreateLabel("Damage" + std::to_string(i), barRoot, "", 34.0f,
                                                        glm::vec4(1.0f), {120.0f, 44.0f});
        // Rest places side by side over the bar, so quick hits do not cover one another.
        eng::UiFactory::Place(label->GetRectTransform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f},
                              {(i - (labels - 1) * 0.5f) * 60.0f, 8.0f + 14.0f * (i % 2)}, {120.0f, 44.0f});
        handler->_takeDamageLabel.push_back(label);
    }
    return handler;
}
