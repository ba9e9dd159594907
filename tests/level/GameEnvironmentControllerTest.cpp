/*
 * Builds the level environment for winter and for forest, each in a new app, and checks that just
 * the matching scenery is active with its own fog distance. Destroying the controller must then
 * switch the global fog off again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/QualityRenderSettings.h"
#include "level/GameEnvironmentController.h"
#include "level/GameSceneObjectsMaster.h"
#include "level/environment/GameEnvironmentBuilder.h"
#include "support/UiTestApp.h"

TEST(GameEnvironmentController, ShowsOnlyTheAreaLookWithItsFog) {
    for (EnvironmentType type : {EnvironmentType::Winter, EnvironmentType::Forest}) {
        uitest::UiTestApp app;
        auto* master = eng::GameObject::Create("Registry")->AddComponent<GameSceneObjectsMaster>();
        GameEnvironmentController* controller = GameEnvironmentBuilder::Build(master);
        controller->InitializeCorrectEnvironment(type);
        int shown = 0;
        for (const GameEnvironmentData& entry : controller->_availableEnvironment) {
            const bool active = entry.EnvironmentContainer->ActiveSelf();
            EXPECT_EQ(active, entry.EnvironmentType == type) << static_cast<int>(entry.EnvironmentType);
            shown += active ? 1 : 0;
        }
        // The comparison in the loop would also pass if no entry had the wanted type or if two had
        // it; the count rules out both.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(master->EnvironmentType(), type);
        EXPECT_TRUE(eng::QualityRenderSettings::Fog());
        // Winter's fog is pale and closer than the forest's.
        const float fogEnd = eng::QualityRenderSettings::FogEndDistance();
        EXPECT_FLOAT_EQ(fogEnd, type == EnvironmentType::Winter ? 70.0f : 95.0f);
        eng::Object::Destroy(&controller->GetGameObject());
        // Time has to run after Destroy before the fog is checked, so that the controller's
        // teardown has taken effect.
        app.RunSeconds(0.05);
        EXPECT_FALSE(eng::QualityRenderSettings::Fog());  // the menu that follows has none
    }
}
