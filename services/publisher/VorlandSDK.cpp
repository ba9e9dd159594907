/*
 * Builds one persistent object carrying the SDK component and its four managers, and hands back
 * the existing instance when there is one.
 */
#include "services/publisher/VorlandSDK.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/publisher/PublisherServices.h"

namespace Vorland::SabelSDK {

VorlandSDK* VorlandSDK::CreateMainObject() {
    if (_instance) return _instance.Get();
    eng::GameObject* object = eng::GameObject::Create("[VorlandSDK]");
    eng::SceneManager::DontDestroyOnLoad(object);
    return object->AddComponent<VorlandSDK>();
}

void VorlandSDK::Awake() {
    eng::GameObject& object = GetGameObject();
    _advertisement = eng::Ref<AdvertisementManager>(object.AddComponent<AdvertisementManager>());
    _analytics = eng::Ref<AnalyticsManager>(object.AddComponent<AnalyticsManager>());
    _crossPromo = eng::Ref<CrossPromoManager>(object.AddComponent<CrossPromoManager>());
    _privacy = eng::Ref<PrivacyManager>(object.AddComponent<PrivacyManager>());
    // Assigned after the managers, so code that first sees a non-null instance also finds the four
    // manager references already set.
    _instance = eng::Ref<VorlandSDK>(this);
    eng::publisher::VorlandInternal::RegisterStandIns();
}

}  // namespace Vorland::SabelSDK
