/*
 * Waits in a routine, then destroys the whole object and not just this component.
 */
#include "frame/visuals/AutoDestroy.h"

#include "engine/core/GameObject.h"

void AutoDestroy::OnEnable() {
    StartRoutine(DestroyLater());
}

eng::Routine AutoDestroy::DestroyLater() {
    co_yield eng::WaitForSeconds{delayInSeconds};
    eng::Destroy(&GetGameObject());
}
