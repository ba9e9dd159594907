#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/publisher/PublisherManagers.h"

namespace Vorland::SabelSDK {

// The publisher SDK's main object. When it wakes it adds its four managers to its own object, publishes
// them and itself, and starts the SDK's initialisation. Callers read the static properties at every call.
class VorlandSDK : public eng::Component {
public:
    static VorlandSDK* Instance() { return _instance.Get(); }
    static AdvertisementManager* Advertisement() { return _advertisement.Get(); }
    static AnalyticsManager* Analytics() { return _analytics.Get(); }
    static CrossPromoManager* CrossPromo() { return _crossPromo.Get(); }
    static PrivacyManager* Privacy() { return _privacy.Get(); }

    // Makes the persistent SDK object "[VorlandSDK]" when none exists.
    static VorlandSDK* CreateMainObject();

protected:
    void Awake() override;

private:
    static inline eng::Ref<VorlandSDK> _instance;
    static inline eng::Ref<AdvertisementManager> _advertisement;
    static inline eng::Ref<AnalyticsManager> _analytics;
    static inline eng::Ref<CrossPromoManager> _crossPromo;
    static inline eng::Ref<PrivacyManager> _privacy;
};

}  // namespace Vorland::SabelSDK
