#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Delegate.h"
#include "frame/widgets/BasicButton.h"

// The button of a rewarded-video offer: shows its content while a video is available, otherwise a
// loading state that checks again every second.
class RewardedButton : public eng::Component {
public:
    static constexpr int REFRESH_DELAY_MS = 1000;

    eng::Ref<eng::Transform> _loadingContainer;
    eng::Ref<eng::Transform> _contentContainer;
    eng::Ref<BasicButton> _button;

    // Stores the press action, clears the button's listeners and checks at once. A check still
    // pending from an earlier call is dropped, so only one recheck runs at a time.
    void Initialize(eng::Delegate<> pressAction);
    void TryToActivateButton();
    eng::Task<> DelayButtonRecheck();

    bool IsActiveState() const { return _active; }

private:
    eng::Delegate<> _pressAction;
    std::uint64_t _checkGeneration = 0;
    bool _active = false;
};
