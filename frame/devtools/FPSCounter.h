#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace Nordvik::DeveloperUtilities {

// Shows the frame rate, refreshed once per `refresh` seconds.
class FPSCounter : public eng::Component {
public:
    static constexpr const char* DisplayFormat = "{0} FPS";
    eng::Ref<eng::Label> fpsText;
    float timer = 0.0f;
    float refresh = 0.5f;

    float AverageFramerate() const { return _averageFramerate; }

    void Awake() override;
    void Update() override;

private:
    float _averageFramerate = 0.0f;
};

}  // namespace Nordvik::DeveloperUtilities
