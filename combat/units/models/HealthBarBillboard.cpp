/*
 * Copies the main camera's rotation in LateUpdate; without a camera the last rotation stays.
 */
#include "combat/units/models/HealthBarBillboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void HealthBarBillboard::LateUpdate() {
    if (eng::Camera* camera = eng::Camera::Main())
        GetTransform().SetRotation(camera->GetTransform().GetRotation());
}
