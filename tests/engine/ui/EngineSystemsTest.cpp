/*
 * Changes one setting in each of several engine systems under a first Application, destroys that
 * application, and checks under a second one that the change is gone. A table pairs each change
 * with its check, so a new system needs only a new row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

using namespace eng;

// What one run leaves in an engine system is gone in the next: no reset list to keep.
TEST(EngineSystems, EachApplicationStartsClean) {
    struct Case {
        const char* System;
        std::function<void()> Dirty;
        std::function<bool()> IsClean;
    };
    const Case cases[] = {
        {"input", [] { Input::InjectKey(KeyCode::A, true); }, [] { return !Input::GetKey(KeyCode::A); }},
        {"screen", [] { Screen::SetSize(123, 45); }, [] { return Screen::Width() != 123; }},
        {"quality", [] { QualitySettings::SetQualityLevel(0); },
         [] { return QualitySettings::GetQualityLevel() == 2; }},
        {"tweens", [] { Tweens::DelayedCall(60.0f, [] {}); },
         [] { return TweenManager::Instance().ActiveCount() == 0; }},
        {"time", [] { Time::SetTimeScale(0); }, [] { return Time::TimeScale() == 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.System);
        {
            Application app;
            c.Dirty();
            // Proves that the change took hold; without this, a Dirty that did nothing would pass
            // the final check. The 60-second call is still pending after the two frames below.
            ASSERT_FALSE(c.IsClean());
            app.RunFrames(2);
        }
        Application app;
        EXPECT_TRUE(c.IsClean());
    }
}
