/*
 * Drives scene loading through a real Application, frame by frame, and records component callbacks
 * in a shared trace so their order can be compared. The fixture registers three scenes, gives each
 * one object with a tracing component, and boots, so the tests start in scene 0. A load is served
 * at the end of a frame later than the one it was requested in, so frames must run between a
 * request and its checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

std::vector<std::string> g_trace;

struct Named : Component {
    void Awake() override { g_trace.push_back("Awake " + GetName()); }
    void Start() override { g_trace.push_back("Start " + GetName()); }
    void OnDestroy() override { g_trace.push_back("OnDestroy " + GetName()); }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The trace is a global that outlives the fixture, so it is emptied before Boot writes the
        // first entry.
        g_trace.clear();
        // Registration comes before Boot because Boot builds scene 0. The builders run after this
        // loop has ended, hence the capture of i by value.
        for (int i = 0; i < 3; ++i)
            SceneManager::RegisterScene(i, "scene" + std::to_string(i), [i](Scene&) {
                GameObject::Create("object" + std::to_string(i))->AddComponent<Named>();
            });
        app.Boot();
    }
    Application app;
};

}  // namespace

TEST_F(Scenes, BootBuildsSceneZeroAndCountsBuildScenes) {
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::GetActiveScene().GetBuildIndex(), 0);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // Start is missing here because it waits for the first frame.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Awake object0"}));
}

TEST_F(Scenes, AsyncLoadReplacesTheSceneAtTheEndOfTheNextFrame) {
    app.RunFrame();  // frame 1: object0 starts
    auto op = SceneManager::LoadSceneAsync(1);
    app.RunFrame();  // frame 2: requested in frame 1, not served before frame 2's end
    EXPECT_TRUE(op->IsDone());
    g_trace.clear();

    auto op2 = SceneManager::LoadSceneAsync(2);
    std::int64_t doneFrame = -1;
    op2->GetTask().OnCompleted([&] {
        doneFrame = Time::FrameCount();
        EXPECT_EQ(Application::CurrentPhase(), FramePhase::EndOfFrame);
    });
    app.RunFrame();  // frame 3: request seen at end of frame 3 (made in frame 2)
    EXPECT_TRUE(op2->IsDone());
    EXPECT_EQ(doneFrame, 3);
    EXPECT_EQ(SceneManager::GetActiveScene().GetBuildIndex(), 2);
    // object1 was built at the end of frame 2, so its Start falls in frame 3, before the switch at
    // that frame's end destroys it.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Start object1", "OnDestroy object1", "Awake object2"}));
    app.RunFrame();
    EXPECT_EQ(g_trace.back(), "Start object2");
}

TEST_F(Scenes, LoadIsNotServedInTheFrameOfItsRequest) {
    std::shared_ptr<AsyncOperation> op;
    // A request from inside frame 1 must wait for frame 2, unlike one made between frames, which
    // the next frame serves.
    app.AddPhaseHook(FramePhase::Update, [&] {
        if (Time::FrameCount() == 1) op = SceneManager::LoadSceneAsync(1);
    });
    app.RunFrame();
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    app.RunFrame();
    EXPECT_TRUE(op->IsDone());
}

TEST_F(Scenes, KeptObjectsSurviveLoadsAndAreFound) {
    GameObject* kept = GameObject::Create("kept");
    auto* named = kept->AddComponent<Named>();
    SceneManager::DontDestroyOnLoad(named);
    // The Ref is taken before the load so that it can show the old scene's object as null
    // afterwards.
    Ref<GameObject> object0(SceneManager::GetActiveScene().GetRootGameObjects().front());
    SceneManager::LoadSceneAsync(1);
    app.RunFrames(2);
    EXPECT_TRUE(object0 == nullptr);
    EXPECT_TRUE(Ref<GameObject>(kept));
    EXPECT_EQ(kept->GetScene().GetName(), "DontDestroyOnLoad");
    auto all = SceneManager::FindObjectsOfType<Named>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], named);
    // Searches pass over inactive objects unless true is given, so object1 becomes the first
    // match.
    kept->SetActive(false);
    EXPECT_EQ(SceneManager::FindObjectOfType<Named>()->GetName(), "object1");
    EXPECT_EQ(SceneManager::FindObjectsOfType<Named>(true).size(), 2u);
}

TEST_F(Scenes, UnregisteredIndexThrows) {
    EXPECT_THROW(SceneManager::LoadSceneAsync(5), std::out_of_range);
}
