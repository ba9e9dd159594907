/*
 * Hooks two start-up steps into the application: the first builds the publisher SDK object and
 * then the ad wrapper object, the second initialises the rating and notification modules once a
 * scene exists.
 */
#include "services/ServicesStartup.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/ads/VorlandAdController.h"
#include "services/notifications/NotificationsController.h"
#include "services/publisher/VorlandSDK.h"
#include "services/rateus/RatePopupAutoShower.h"
#include "services/rateus/RatePopupController.h"

void ServicesStartup::Register(eng::Application& app) {
    app.AddStartupHook(eng::StartupStage::BeforeFirstSceneLoad, &ServicesStartup::BuildServiceObjects);
    app.AddStartupHook(eng::StartupStage::AfterFirstSceneLoad, &ServicesStartup::AfterFirstSceneLoaded);
}

void ServicesStartup::BuildServiceObjects() {
    Vorland::SabelSDK::VorlandSDK::CreateMainObject();
    // The wrapper asks for the SDK's advertisement manager on each call and holds no pointer to
    // it.
    eng::GameObject::Create("VorlandAdController")->AddComponent<VorlandAdController>();
}

void ServicesStartup::AfterFirstSceneLoaded() {
    Nordvik::Features::RatePopup::RatePopupController::Initialize();
    Nordvik::Features::RatePopup::RatePopupAutoShower::Initialize();
    Nordvik::Features::Notifications::NotificationsController::Initialize();
}
