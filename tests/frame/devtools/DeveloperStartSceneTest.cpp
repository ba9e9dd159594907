/*
 * Checks how a developer's choice of start scene is read. Parse turns text into a build index,
 * Requested applies it to the environment variable and the registered scenes, and Set overrides
 * the environment until Reset. The second test changes the process environment, so it saves the
 * variable first and restores it at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "frame/devtools/DeveloperStartScene.h"

namespace {

struct ParseCase {
    const char* Text;
    std::optional<int> Expected;
};

TEST(DeveloperStartScene, ReadsABuildIndexOfDigitsOnly) {
    // Leading zeros are fine, so "03" is 3. A sign, a space, a letter or no text gives no value,
    // and neither does the seven-digit number.
    const ParseCase cases[] = {{"2", 2},
                               {"3", 3},
                               {"03", 3},
                               {"0", 0},
                               {"", std::nullopt},
                               {"-2", std::nullopt},
                               {"2 ", std::nullopt},
                               {"two", std::nullopt},
                               {"9999999", std::nullopt}};
    for (const ParseCase& c : cases) EXPECT_EQ(DeveloperStartScene::Parse(c.Text), c.Expected) << c.Text;
}

// Only a registered scene past the main menu is a start scene: the boot scene and the menu open anyway.
TEST(DeveloperStartScene, NamesOnlyARegisteredSceneBeyondTheMenu) {
    eng::Application app(eng::Application::HeadlessOptions());
    // Indices 0 to 3 exist, so "4" is a well-formed number that fails only because no scene is
    // registered for it.
    for (int index = 0; index <= 3; ++index)
        eng::SceneManager::RegisterScene(index, "Scene", [](eng::Scene&) {});
    const char* before = std::getenv(DeveloperStartScene::ENVIRONMENT);
    // Copied because setenv may invalidate the text getenv returned. Afterwards, before is tested
    // only for null.
    const std::string kept = before ? before : "";
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2", 2},           {"3", 3}, {"1", std::nullopt}, {"0", std::nullopt}, {"4", std::nullopt},
        {"x", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        setenv(DeveloperStartScene::ENVIRONMENT, text, 1);
        EXPECT_EQ(DeveloperStartScene::Requested(), expected) << text;
    }
    unsetenv(DeveloperStartScene::ENVIRONMENT);
    EXPECT_EQ(DeveloperStartScene::Requested(), std::nullopt);
    // A test's choice stands over the environment until reset.
    setenv(DeveloperStartScene::ENVIRONMENT, "2", 1);
    // An empty choice is still a choice: it hides the "2" in the environment, which only Reset
    // brings back.
    DeveloperStartScene::Set(std::nullopt);
    EXPECT_EQ(DeveloperStartScene::Requested(), std::nullopt);
    DeveloperStartScene::Set(3);
    EXPECT_EQ(DeveloperStartScene::Requested(), 3);
    DeveloperStartScene::Reset();
    EXPECT_EQ(DeveloperStartScene::Requested(), 2);
    if (before)
        setenv(DeveloperStartScene::ENVIRONMENT, kept.c_str(), 1);
    else
        unsetenv(DeveloperStartScene::ENVIRONMENT);
}

}  // namespace
