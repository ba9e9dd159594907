/*
 * Rewrites the label in each update but samples a new rate only when the countdown runs out.
 */
#include "frame/devtools/FPSCounter.h"

#include <string>

#include "engine/core/Time.h"
#include "frame/uikit/TextFormat.h"

namespace Nordvik::DeveloperUtilities {

void FPSCounter::Awake() {
    if (!fpsText) fpsText = GetComponent<eng::Label>();
}

void FPSCounter::Update() {
    const float dt = eng::Time::SmoothDeltaTime();
    // The update after a sample restarts the countdown at refresh.
    timer = timer > 0.0f ? timer - dt : refresh;
    // The fraction is cut off: a dt of 0.016 gives 62. A zero dt keeps the old rate.
    if (timer <= 0.0f && dt > 0.0f) _averageFramerate = static_cast<float>(static_cast<int>(1.0f / dt));
    if (fpsText) {
        fpsText->SetText(
            TextFormat::Format(DisplayFormat, {std::to_string(static_cast<int>(_averageFramerate))}));
    }
}

}  // namespace Nordvik::DeveloperUtilities
