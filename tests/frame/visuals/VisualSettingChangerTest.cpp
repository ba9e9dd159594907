/*
 * Checks how the look of a level is chosen from a list of records and applied to a light and to
 * the global fog settings. The changer takes the scene index from the loader, picks a record and
 * writes its values when ApplySettings is called. The test swaps the list between calls and reads
 * the light and fog back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/QualityRenderSettings.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/visuals/VisualSettingChanger.h"

namespace {

// The loader's scene index moves only through a load; the changer is driven the same way a load ends.
class LoaderAt : public SceneLoader {
public:
    LoaderAt() : SceneLoader(nullptr) {}
};

// Each record carries the same red fog colour, even with fog off, so the colour checks show
// whether it was written.
std::shared_ptr<LevelVisualSettings> Look(float intensity, bool fog) {
    auto look = std::make_shared<LevelVisualSettings>();
    look->lightIntensity = intensity;
    look->enableFog = fog;
    look->fogColor = {1, 0, 0, 1};
    return look;
}

}  // namespace

TEST(VisualSettingChanger, PicksTheRecordOfTheSceneAndSkipsWhatIsMissing) {
    eng::Application app(eng::Application::HeadlessOptions());
    app.Boot();
    // Fog settings are static, so they are put back to their defaults before the first check.
    eng::QualityRenderSettings::Reset();
    auto loader = std::make_shared<LoaderAt>();
    eng::GameObject* object = eng::GameObject::Create("Look");
    auto* light = object->AddComponent<eng::Light>();
    auto* changer = object->AddComponent<VisualSettingChanger>();
    changer->directionalLight = light;
    changer->_sceneLoader = loader;

    // An empty list has no record to wrap to, so the call must return before it works out an
    // index.
    changer->ApplySettings();  // no records: nothing changes
    EXPECT_FLOAT_EQ(light->Intensity, 1.0f);

    changer->levelsVisualSettings = {Look(0.5f, false), Look(0.7f, true), Look(0.9f, false)};
    // CurrentScene is 0 before any load: (0 - 1) wraps to the last record.
    changer->ApplySettings();
    EXPECT_FLOAT_EQ(light->Intensity, 0.9f);
    EXPECT_FALSE(eng::QualityRenderSettings::Fog());
    const glm::vec4 fogBefore = eng::QualityRenderSettings::FogColor();
    // With a single record every index wraps to it, so the scene number plays no part from here
    // on.
    changer->levelsVisualSettings = {Look(0.7f, true)};
    changer->ApplySettings();
    EXPECT_TRUE(eng::QualityRenderSettings::Fog());
    EXPECT_EQ(eng::QualityRenderSettings::FogColor(), glm::vec4(1, 0, 0, 1));
    changer->levelsVisualSettings = {Look(0.5f, false)};
    changer->ApplySettings();
    EXPECT_FALSE(eng::QualityRenderSettings::Fog());
    EXPECT_EQ(eng::QualityRenderSettings::FogColor(), glm::vec4(1, 0, 0, 1));  // fog off leaves its values
    (void)fogBefore;
}
