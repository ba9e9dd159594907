/*
 * Copies the camera's rotation after the ordinary updates, so it follows turns made in them.
 */
#include "frame/visuals/BillBoard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void BillBoard::LateUpdate() {
    if (eng::Camera* main = eng::Camera::Main())
        GetTransform().SetRotation(main->GetTransform().GetRotation());
}
