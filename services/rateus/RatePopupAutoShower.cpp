/*
 * Keeps a listener object alive until the rating prompt is shown, subscribing while the component
 * is enabled and unsubscribing when it is disabled.
 */
#include "services/rateus/RatePopupAutoShower.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/rateus/RatePopupController.h"

namespace Nordvik::Features::RatePopup {

void RatePopupAutoShower::Initialize() {
    // Once the flag is set, ShowRatePopup returns before raising its event, so a listener made now
    // would wait for nothing.
    if (RatePopupController::IsRatePopupShown()) return;
    eng::GameObject* object = eng::GameObject::Create("[RatePopupAutoShower]");
    eng::SceneManager::DontDestroyOnLoad(object);
    object->AddComponent<RatePopupAutoShower>();
}

void RatePopupAutoShower::OnEnable() {
    RatePopupController::OnRatePopupShown += eng::Delegate<>(this, &RatePopupAutoShower::HandleShown);
}

void RatePopupAutoShower::OnDisable() {
    RatePopupController::OnRatePopupShown -= eng::Delegate<>(this, &RatePopupAutoShower::HandleShown);
}

void RatePopupAutoShower::HandleShown() {
    eng::Destroy(&GetGameObject());
}

}  // namespace Nordvik::Features::RatePopup
