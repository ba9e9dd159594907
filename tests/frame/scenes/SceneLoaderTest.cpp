/*
 * Checks the order in which a scene load closes the cover, loads the scene and opens the cover
 * again. The cover and the loader events write to one shared journal, so a single comparison
 * proves the order across both. The test itself decides when the closing animation ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "frame/scenes/SceneLoader.h"
#include "support/CoverFixture.h"

namespace {

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            // The scenes are registered before Boot, with empty setup functions, under the build
            // indices 0 to 2 that LoadScene is given later.
            eng::SceneManager::RegisterScene(i, "scene" + std::to_string(i), [](eng::Scene&) {});
        }
        app.Boot();
        cover = spinetest::Cover::Make(&journal);
        app.RunFrame();  // the cover closes at once in its first frame
        // Opens the cover, so that the first test has something to close.
        cover.Controller->HideImmediately();
        loader = std::make_shared<SceneLoader>(cover.Controller);
        loader->OnLevelStartLoading += eng::Delegate<>([this] { journal.push_back("start loading"); });
        loader->OnLevelLoaded += eng::Delegate<>(
            [this] { journal.push_back("loaded, current scene " + std::to_string(loader->CurrentScene())); });
    }

    eng::Application app;
    std::vector<std::string> journal;
    spinetest::Cover cover;
    std::shared_ptr<SceneLoader> loader;
};

}  // namespace

TEST_F(SceneLoading, ClosesTheCoverThenLoadsThenOpensIt) {
    eng::Task<> load = loader->LoadScene(2);
    // Frames alone do not move the load on; it waits until the closing is finished by hand below.
    app.RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"cover closing"}));
    EXPECT_EQ(loader->CurrentScene(), 0);

    cover.Animation->FinishShow();
    journal.push_back("cover closed");
    app.RunFrames(3);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"cover closing", "cover closed", "start loading",
                                                 "loaded, current scene 2", "cover opening"}));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 2);
    EXPECT_EQ(loader->CurrentScene(), 2);
}

TEST_F(SceneLoading, AnAlreadyClosedCoverIsNotClosedAgain) {
    cover.Controller->ShowImmediately();
    eng::Task<> load = loader->LoadScene(1);
    // With the cover already closed, loading starts inside the LoadScene call itself, before
    // another frame runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"start loading"}));
    app.RunFrames(2);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start loading", "loaded, current scene 1", "cover opening"}));
}
