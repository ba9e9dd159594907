/*
 * Writes a plain-text snapshot of the scene, one space-separated line per item, for a program that
 * plays the game from outside. Install registers five independent writers with the drive mode;
 * each searches the loaded scenes afresh and keeps no state between calls. World positions are
 * paired with screen pixels through the helper OnScreen, so a reader can match what it knows in
 * metres with where it would tap. Since readers split lines by position, the order and number of
 * fields are a fixed format.
 */
#include "app/DriveReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <ostream>
#include <string>

#include "app/DriveScreenText.h"
#include "combat/enemies/bosses/GiantHitArea.h"
#include "combat/enemies/bosses/GiantHitAreaWidget.h"
#include "combat/hero/PlayerController.h"
#include "combat/siege/BarrelTouchDownArea.h"
#include "combat/siege/ExplosionArea.h"
#include "combat/units/BasicEnemy.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/DriveMode.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/startup/ProjectContext.h"
#include "level/GameSceneTransferingData.h"

using DriveScreenText::Number;
using DriveScreenText::PathOf;
using DriveScreenText::VISIBLE_ALPHA;

namespace {

// The game scene's build index.
constexpr int GAME_SCENE = 2;
// The first active label under the button, its tags stripped and its lines joined.
std::string LabelOf(const eng::GameObject& object) {
    // Inactive and empty labels are passed over so that a hidden caption is not reported. A button
    // with only an icon gives an empty string, which WriteButtons prints as a pair of quotes.
    for (eng::Label* label : object.GetComponentsInChildren<eng::Label>()) {
        if (!label->IsActiveAndEnabled() || label->GetText().empty()) continue;
        return DriveScreenText::LabelText(*label);
    }
    return "";
}

// A world point on screen, in pixels from the lower-left; false when there is no camera or it is behind.
bool OnScreen(const glm::vec3& world, glm::vec2& screen) {
    eng::Camera* camera = eng::Camera::Main();
    if (camera == nullptr) return false;
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    // Depth of zero or less means at or behind the camera, where a projection is meaningless. The
    // output is left untouched then, so callers start from zero. A point in front but outside the
    // window still counts as a success.
    if (point.z <= 0.0f) return false;
    screen = {point.x, point.y};
    return true;
}

// Screen size is found by projecting a second point one radius away along world x. With the centre
// at pixel (100, 200) and that point at (130, 240), the offset (30, 40) gives a radius of 50. If
// either point cannot be projected the screen radius stays 0, while the world values are still
// written.
void WriteDanger(std::ostream& out, const char* kind, const glm::vec3& centre, float radius) {
    glm::vec2 screen{0.0f}, edge{0.0f};
    float screenRadius = 0.0f;
    if (OnScreen(centre, screen) && OnScreen(centre + glm::vec3(radius, 0.0f, 0.0f), edge))
        screenRadius = glm::length(edge - screen);
    out << "danger " << kind << ' ' << Number(centre.x) << ' ' << Number(centre.z) << ' ' << Number(radius)
        << ' ' << Number(screen.x) << ' ' << Number(screen.y) << ' ' << Number(screenRadius) << '\n';
}

// True when a tap at `point` reaches `button`: the topmost raycast target there is the button or one of
// its children.
bool TapReaches(const eng::Button& button, glm::vec2 point) {
    eng::Graphic* hit = eng::EventSystem::Instance().Raycast(point);
    if (hit == nullptr) return false;
    // The hit is often a child such as the caption, so the walk goes up from it until it meets the
    // button. A panel covering the button leads to the root without meeting it, giving false.
    for (const eng::Transform* t = &hit->GetTransform(); t != nullptr; t = t->GetParent())
        if (&t->GetGameObject() == &button.GetGameObject()) return true;
    return false;
}

}  // namespace

void DriveReport::Install(eng::Application& app) {
    eng::DriveMode& drive = app.Systems().Get<eng::DriveMode>();
    drive.AddSection(&DriveReport::WriteLevel);
    drive.AddSection(&DriveReport::WriteHero);
    drive.AddSection(&DriveReport::WriteEnemies);
    drive.AddSection(&DriveReport::WriteDangers);
    drive.AddSection(&DriveReport::WriteButtons);
}

void DriveReport::WriteLevel(std::ostream& out) {
    // The scene count is tested first so that the active scene is not asked for when none is
    // loaded, and Exists guards the later call to Current.
    if (eng::SceneManager::SceneCount() == 0 ||
        eng::SceneManager::GetActiveScene().GetBuildIndex() != GAME_SCENE || !ProjectContext::Exists())
        return;
    // For the first area's third level, with indices 0 and 2, this writes "level 0 2".
    if (auto record = ProjectContext::Current().TryResolve<GameSceneTransferingData>())
        out << "level " << record->AreaIndex << ' ' << record->AreaLevelIndex << '\n';
}

void DriveReport::WriteHero(std::ostream& out) {
    // Only the first active hero is reported; each path through the loop body past this check
    // returns.
    for (PlayerController* hero : eng::SceneManager::FindObjectsOfType<PlayerController>()) {
        if (!hero->IsActiveAndEnabled()) continue;
        const glm::vec3 at = hero->GetTransform().GetPosition();
        out << "hero " << Number(at.x) << ' ' << Number(at.y) << ' ' << Number(at.z) << ' '
            << hero->Health_Current << ' ' << hero->Health_Max << '\n';
        // If the hero stands at pixel (400, 300), a metre along x lands on (460, 300) and a metre
        // along z on (400, 340), the axes line carries 60, 0, 0 and 40. These figures hold near
        // the hero only, since perspective changes them with distance.
        glm::vec2 screen{0.0f}, alongX{0.0f}, alongZ{0.0f};
        // Without a screen position the world line stands alone, so a reader must accept a hero
        // with no heroscreen or heroaxes line.
        if (!OnScreen(at, screen)) return;
        out << "heroscreen " << Number(screen.x) << ' ' << Number(screen.y) << '\n';
        // Which way a metre along the ground's axes goes on screen there: the keys move the hero as the
        // camera sees it, so a driver turns a way out on the ground into keys with these.
        if (OnScreen(at + glm::vec3(1.0f, 0.0f, 0.0f), alongX) &&
            OnScreen(at + glm::vec3(0.0f, 0.0f, 1.0f), alongZ))
            out << "heroaxes " << Number(alongX.x - screen.x) << ' ' << Number(alongX.y - screen.y) << ' '
                << Number(alongZ.x - screen.x) << ' ' << Number(alongZ.y - screen.y) << '\n';
        return;
    }
}

void DriveReport::WriteEnemies(std::ostream& out) {
    for (BasicEnemy* enemy : eng::SceneManager::FindObjectsOfType<BasicEnemy>()) {
        if (!enemy->IsActiveAndEnabled() || enemy->IsDead()) continue;
        const glm::vec3 at = enemy->GetTransform().GetPosition();
        glm::vec2 screen{0.0f};
        // The result is ignored on purpose of the format: an enemy behind the camera is still
        // listed, with 0 for both screen fields.
        OnScreen(at, screen);
        std::string name = enemy->GetGameObject().GetName();
        // A space inside a name would shift the fields after it, so "Big Ogre" becomes "Big_Ogre".
        // Only this copy changes, not the object's own name.
        std::replace(name.begin(), name.end(), ' ', '_');
        out << "enemy " << name << ' ' << Number(at.x) << ' ' << Number(at.y) << ' ' << Number(at.z) << ' '
            << enemy->Health_Current << ' ' << (enemy->CanBeTarget() ? 1 : 0) << ' ' << Number(screen.x)
            << ' ' << Number(screen.y) << '\n';
    }
}

void DriveReport::WriteDangers(std::ostream& out) {
    for (BarrelTouchDownArea* area : eng::SceneManager::FindObjectsOfType<BarrelTouchDownArea>()) {
        // An area counts as a danger only while it is filling; before and after that it is left
        // out.
        if (area->IsActiveAndEnabled() && area->IsFilling())
            WriteDanger(out, "touchdown", area->GetTransform().GetPosition(), area->_damageSphereScale);
    }
    for (ExplosionArea* area : eng::SceneManager::FindObjectsOfType<ExplosionArea>()) {
        if (!area->IsActiveAndEnabled() || area->IsExploded() || !area->IsFilling()) continue;
        // The blast is centred on the cylinder when one is assigned, otherwise on the area's own
        // transform.
        const eng::Transform* base = area->cylinderTransform.Get();
        WriteDanger(out, "blast", (base ? *base : area->GetTransform()).GetPosition(), area->capsuleRadius);
    }
    for (GiantHitAreaWidget* mark : eng::SceneManager::FindObjectsOfType<GiantHitAreaWidget>()) {
        if (!mark->IsActiveAndEnabled() || !mark->IsActive()) continue;
        const GiantHitArea* box = mark->_hitAre.Get();
        const eng::Transform& at = box ? box->GetTransform() : mark->GetTransform();
        // The box never turns: the circle round its ground rectangle holds all of it.
        const glm::vec3 half = at.GetLocalScale() * 0.5f;
        // Half the ground diagonal is the smallest radius that covers the corners. A box scaled 6
        // by 8 on the ground has halves 3 and 4, giving a radius of 5.
        WriteDanger(out, "mark", at.GetPosition(), std::sqrt(half.x * half.x + half.z * half.z));
    }
}

void DriveReport::WriteButtons(std::ostream& out) {
    for (eng::Button* button : eng::SceneManager::FindObjectsOfType<eng::Button>()) {
        if (!button->IsActiveAndEnabled()) continue;
        const eng::GameObject& object = button->GetGameObject();
        // A button can be active yet faded out by a parent group, so the combined alpha decides,
        // not the active flag.
        if (eng::CanvasGroup::EffectiveAlpha(object) < VISIBLE_ALPHA) continue;
        auto* rect = object.GetComponent<eng::RectTransform>();
        eng::Canvas* canvas = object.GetComponentInParent<eng::Canvas>();
        // Without a rectangle and an active canvas there is no screen area to work out.
        if (rect == nullptr || canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
        glm::vec2 low{0.0f}, size{0.0f};
        // Behind the camera, off screen or of no size: nothing to see or tap.
        if (!DriveScreenText::ScreenRect(*rect, *canvas, low, size)) continue;
        // The tap is tested at the centre: a corner at (100, 50) and a size of 80 by 40 give (140,
        // 70). A disabled or covered button is still listed, with 0, so a reader can tell it from
        // one that is not there.
        const bool tappable = button->IsInteractable() && TapReaches(*button, low + size * 0.5f);
        // The label comes last and in quotes because it may contain spaces.
        out << "button " << PathOf(object) << ' ' << Number(low.x) << ' ' << Number(low.y) << ' '
            << Number(size.x) << ' ' << Number(size.y) << ' ' << (tappable ? 1 : 0) << " \""
            << LabelOf(object) << "\"\n";
    }
}
