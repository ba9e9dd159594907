/*
 * Checks how the two singleton bases find, create and keep their instance. One belongs to its
 * scene: it registers in Awake, falls back to a search and reports an error when nothing is found.
 * The other creates its own object when needed and lives on through scene loads. Each test boots
 * an application with two empty scenes, so that a scene change can be made.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "frame/singletons/MonoSingleton.h"
#include "frame/singletons/PersistantSingleton.h"

namespace {

class SceneSingleton : public MonoSingleton<SceneSingleton> {};

// Without the registration in Awake, Instance() can succeed only through its search for an object,
// which lets a test look at that path alone.
class SelfRegisteringOff : public MonoSingleton<SelfRegisteringOff> {
protected:
    void Awake() override {}  // replaces the registration
};

class RunSingleton : public PersistantSingleton<RunSingleton> {};

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            eng::SceneManager::RegisterScene(i, "scene", [](eng::Scene&) {});
        }
        app.Boot();
    }
    eng::Application app;
};

}  // namespace

TEST_F(Singletons, MonoSingletonReturnsTheComponentWokenLast) {
    // The object is active, so Awake runs as part of AddComponent and registers at once; the
    // second component then replaces the first.
    auto* first = eng::GameObject::Create("first")->AddComponent<SceneSingleton>();
    auto* second = eng::GameObject::Create("second")->AddComponent<SceneSingleton>();
    EXPECT_NE(first, second);
    EXPECT_EQ(SceneSingleton::Instance(), second);
}

TEST_F(Singletons, MonoSingletonFindsAnActiveObjectOrReportsNull) {
    eng::GameObject* object = eng::GameObject::Create("holder");
    // The search passes over inactive objects, so the component exists and is still not found.
    object->SetActive(false);
    auto* component = object->AddComponent<SelfRegisteringOff>();
    {
        eng::LogCapture capture;
        EXPECT_EQ(SelfRegisteringOff::Instance(), nullptr);
        // The expected text holds the full type name, so moving or renaming the class changes it.
        EXPECT_EQ(
            capture.Messages(eng::LogType::Error),
            std::vector<std::string>{"(anonymous namespace)::SelfRegisteringOff MonoSingleton is null"});
    }
    // The failed lookup is not remembered; the next call searches again and finds the same
    // component.
    object->SetActive(true);
    EXPECT_EQ(SelfRegisteringOff::Instance(), component);
}

TEST_F(Singletons, MonoSingletonLooksAgainAfterTheSceneChanges) {
    eng::GameObject::Create("in boot")->AddComponent<SceneSingleton>();
    ASSERT_NE(SceneSingleton::Instance(), nullptr);
    // The load destroys the component with its scene. Instance() must then give null with one
    // error, and not the old pointer.
    eng::SceneManager::LoadSceneImmediate(1);
    eng::LogCapture capture;
    EXPECT_EQ(SceneSingleton::Instance(), nullptr);
    EXPECT_EQ(capture.Messages(eng::LogType::Error).size(), 1u);
}

TEST_F(Singletons, PersistantSingletonIsCreatedOnceAndSurvivesSceneLoads) {
    RunSingleton* instance = RunSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    // The created object takes the plain class name, without the namespace.
    EXPECT_EQ(instance->GetName(), "RunSingleton");
    eng::SceneManager::LoadSceneImmediate(1);
    EXPECT_EQ(RunSingleton::Instance(), instance);
    EXPECT_EQ(eng::SceneManager::FindObjectsOfType<RunSingleton>().size(), 1u);
}

TEST_F(Singletons, PersistantSingletonAdoptsAnExistingObject) {
    auto* existing = eng::GameObject::Create("placed")->AddComponent<RunSingleton>();
    EXPECT_EQ(RunSingleton::Instance(), existing);
    // An adopted object is also kept through the load, although it was created in the scene that
    // is left.
    eng::SceneManager::LoadSceneImmediate(1);
    EXPECT_EQ(RunSingleton::Instance(), existing);
}

TEST_F(Singletons, PersistantSingletonReenablesItsObject) {
    RunSingleton* instance = RunSingleton::Instance();
    instance->GetGameObject().SetActive(false);
    eng::LogCapture capture;
    EXPECT_EQ(RunSingleton::Instance(), instance);
    EXPECT_TRUE(instance->GetGameObject().ActiveInHierarchy());
    // The letter T is literal text in the message, not the name of the class.
    EXPECT_TRUE(capture.Contains(eng::LogType::Info, "T is disabled, enabling"));
}
