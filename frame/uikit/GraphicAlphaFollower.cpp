/*
 * Copies the source's alpha on waking and again in each LateUpdate, leaving the other colour
 * channels alone.
 */
#include "frame/uikit/GraphicAlphaFollower.h"

#include "engine/core/GameObject.h"

void GraphicAlphaFollower::Awake() {
    _target = GetComponent<eng::Graphic>();
    Follow();
}

void GraphicAlphaFollower::LateUpdate() {
    Follow();
}

void GraphicAlphaFollower::Follow() {
    if (!_target || !source) return;
    glm::vec4 color = _target->GetColor();
    // An equal alpha skips the SetColor call.
    if (color.a == source->GetColor().a) return;
    color.a = source->GetColor().a;
    _target->SetColor(color);
}
