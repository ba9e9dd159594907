/*
 * Writes one line for each label that passes a chain of visibility checks. Install hands
 * WriteTexts to the drive mode as a callback, and WriteTexts then searches the loaded scene
 * objects anew on every call, keeping nothing between calls. The checks run from the label's own
 * state to its groups, its canvas and finally its place on screen, and the first that fails drops
 * the label.
 */
#include "app/DriveTextReport.h"

#include <glm/vec2.hpp>
#include <ostream>
#include <string>

#include "app/DriveScreenText.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/DriveMode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

void DriveTextReport::Install(eng::Application& app) {
    app.Systems().Get<eng::DriveMode>().AddSection(&DriveTextReport::WriteTexts);
}

void DriveTextReport::WriteTexts(std::ostream& out) {
    using DriveScreenText::Number;
    using DriveScreenText::PathOf;
    using DriveScreenText::VISIBLE_ALPHA;
    for (eng::Label* label : eng::SceneManager::FindObjectsOfType<eng::Label>()) {
        if (!label->IsActiveAndEnabled() || label->GetText().empty()) continue;
        const eng::GameObject& object = label->GetGameObject();
        // Either alpha alone can hide the text: a fully opaque label inside a group faded to 0 is
        // skipped too.
        if (eng::CanvasGroup::EffectiveAlpha(object) < VISIBLE_ALPHA || label->GetColor().a < VISIBLE_ALPHA)
            continue;
        auto* rect = object.GetComponent<eng::RectTransform>();
        eng::Canvas* canvas = object.GetComponentInParent<eng::Canvas>();
        // The projection below dereferences both pointers, so a label without a rectangle or a
        // parent canvas has to drop out here.
        if (rect == nullptr || canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
        glm::vec2 low{0.0f}, size{0.0f};
        if (!DriveScreenText::ScreenRect(*rect, *canvas, low, size)) continue;
        out << "text " << PathOf(object) << ' ' << Number(low.x) << ' ' << Number(low.y) << ' '
            << Number(size.x) << ' ' << Number(size.y) << " \"" << DriveScreenText::LabelText(*label)
            << "\"\n";
    }
}
