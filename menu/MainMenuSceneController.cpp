#include "menu/MainMenuSceneController.h"

#include "services/analytics/CustomAnalyticsProvider.h"

void MainMenuSceneController::Initialize() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_GameStarted();
    CustomAnalyticsProvider::Instance()->TestCheckRemoteConfig();
}
