/*
 * Checks that a wheel is fetched by its zero-based place in the list, and that an index outside
 * the list gives null and one info message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/wheels/GameAreaFortuneWheelsConfig.h"
#include "engine/core/LogCapture.h"

TEST(GameAreaFortuneWheelsConfig, WheelsAreTakenInOrderAndNoneIsLoggedPastTheList) {
    GameAreaFortuneWheelsConfig wheels;
    wheels.FortuneWheelsCollection = {std::make_shared<FortuneWheelConfig>(),
                                      std::make_shared<FortuneWheelConfig>()};
    // One reward entry is enough to make wheel 1 valid. Wheel 0 keeps an empty reward list and is
    // invalid, yet it is still returned.
    wheels.FortuneWheelsCollection[1]->FortuneWheelRewardConfig.push_back(
        std::make_shared<FortuneWheelRewardConfig>());
    EXPECT_EQ(wheels.GetLevelFortuneWheelConfig(1), wheels.FortuneWheelsCollection[1]);
    EXPECT_FALSE(wheels.GetLevelFortuneWheelConfig(0)->IsValid());
    EXPECT_TRUE(wheels.GetLevelFortuneWheelConfig(1)->IsValid());
    for (int index : {-1, 2}) {
        // The capture is made anew for each index, because the comparison below expects exactly
        // one message.
        eng::LogCapture capture;
        EXPECT_EQ(wheels.GetLevelFortuneWheelConfig(index), nullptr);
        EXPECT_EQ(capture.Messages(eng::LogType::Info),
                  std::vector<std::string>{"<color=white>[FORTUNE-WHEEL] No fortune wheel for this level: " +
                                           std::to_string(index) + "</color>"});
    }
}
