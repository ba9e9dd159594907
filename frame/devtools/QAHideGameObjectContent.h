/*
 * Flips the active flag of a target object, its own when none is assigned. Registration ends only
 * in OnDestroy, so a deactivated object stays listed and can be shown again.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "frame/devtools/QAHideContentBase.h"

// Hides an object by deactivating it.
class QAHideGameObjectContent : public QAHideContentBase {
public:
    eng::Ref<eng::Transform> content;

    void Awake() override {
        if (!content) content = &GetTransform();
    }
    void ToggleContent() override {
        if (content) content->GetGameObject().SetActive(!content->GetGameObject().ActiveSelf());
    }
};
