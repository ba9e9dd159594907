/*
 * Checks the life of objects and components: when each callback runs, how activity passes from
 * parent to child, when a destroy takes effect, and how components are searched through the tree.
 * A recording component writes its callbacks into a trace owned by the fixture. Creating,
 * activating and enabling call Awake, OnEnable and OnDisable at once, while Start, Update and the
 * removal of destroyed objects wait for app.RunFrame().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using namespace eng;

namespace {

// Trace is borrowed, not owned; it must stay valid until the last callback of the component.
struct Life : Component {
    std::vector<std::string>* Trace = nullptr;
    explicit Life(std::vector<std::string>* trace) : Trace(trace) {}
    void Awake() override { Trace->push_back("Awake"); }
    void OnEnable() override { Trace->push_back("OnEnable"); }
    void Start() override { Trace->push_back("Start"); }
    void Update() override { Trace->push_back("Update"); }
    void OnDisable() override { Trace->push_back("OnDisable"); }
    void OnDestroy() override { Trace->push_back("OnDestroy"); }
};

struct Marker : Component {};

class ObjectModel : public ::testing::Test {
protected:
    std::vector<std::string> trace;  // outlives the application, whose shut-down still calls OnDisable
    // Declared after trace because members are destroyed in reverse order.
    Application app;
};

}  // namespace

TEST_F(ObjectModel, ActiveObjectWakesAtOnceAndStartsInTheNextFrame) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Life>(&trace);
    // Both callbacks run inside AddComponent, before any frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable"}));
    app.RunFrame();
    app.RunFrame();
    // Start comes once, directly before the first Update.
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "Update"}));
}

TEST_F(ObjectModel, InactiveObjectWakesWhenFirstActivated) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    auto* life = object->AddComponent<Life>(&trace);
    app.RunFrame();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(life->IsAwake());
    object->SetActive(true);
    // Switching off and on again before a frame repeats OnEnable but not Awake, and Start still
    // waits for the frame.
    object->SetActive(false);
    object->SetActive(true);
    app.RunFrame();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update"}));
}

TEST_F(ObjectModel, ActiveInHierarchyFollowsTheParents) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    child->AddComponent<Life>(&trace);
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // With its own flag off, the child stays inactive even when the parent returns.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    // The steps in between change nothing for the child: turning it off under an inactive parent,
    // and reviving the parent while the child is off, add no entry.
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
}

TEST_F(ObjectModel, DisabledComponentDoesNotUpdateButStillWakes) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    auto* life = object->AddComponent<Life>(&trace);
    life->SetEnabled(false);
    object->SetActive(true);
    app.RunFrame();
    // Awake depends on the object being active and not on the component being enabled; OnEnable
    // and Start wait until it is enabled.
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake"}));
    life->SetEnabled(true);
    app.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    auto* life = child->AddComponent<Life>(&trace);
    Ref<GameObject> parentRef(parent);
    Ref<Life> lifeRef(life);
    app.RunFrame();
    trace.clear();
    bool seenDuringFrame = false;
    // The hook runs inside the frame and stores whether the Ref still reads as alive there.
    app.AddPhaseHook(FramePhase::LateUpdate, [&] { seenDuringFrame = static_cast<bool>(lifeRef); });
    Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the end of the frame
    app.RunFrame();
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(lifeRef == nullptr);
    // Going through a Ref to a destroyed component throws instead of touching freed memory.
    EXPECT_THROW(lifeRef->Update(), MissingReferenceException);
    EXPECT_EQ(trace, (std::vector<std::string>{"Update", "OnDisable", "OnDestroy"}));
    // Destroying the parent took the child with it.
    EXPECT_EQ(SceneManager::ObjectCount(), 0u);
}

TEST_F(ObjectModel, DestroyingAComponentKeepsItsObject) {
    GameObject* object = GameObject::Create("a");
    auto* life = object->AddComponent<Life>(&trace);
    object->AddComponent<Marker>();
    Destroy(life);
    Destroy(life);                                     // a second request is ignored
    EXPECT_EQ(object->GetComponent<Life>(), nullptr);  // pending destruction is not found any more
    app.RunFrame();
    // It still lives out the frame of its Destroy call.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}));
    EXPECT_NE(object->GetComponent<Marker>(), nullptr);
    // The Transform and the Marker are left.
    EXPECT_EQ(object->Components().size(), 2u);
}

TEST_F(ObjectModel, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Life>(&trace);
    app.RunFrame();
    // The logged text names the callback, the object and the message of the exception.
    EXPECT_TRUE(log.Contains(LogType::Exception, "Exception in Update of 'bad': boom"));
    // The good object was created after the throwing one, so its Update shows that the loop
    // carried on past the exception.
    EXPECT_EQ(trace.back(), "Update");
}

TEST_F(ObjectModel, GetComponentSearchesChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->GetTransform());
    GameObject* b = GameObject::Create("b", &a->GetTransform());
    auto* marker = b->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
    // The search begins at the marker's own object, so it finds the Transform of b and not that of
    // a.
    EXPECT_EQ(marker->GetComponentInParent<Transform>(), &b->GetTransform());
    a->SetActive(false);
    // b is itself still switched on, but its inactive parent hides it from the default search.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    // The path is relative to root, with one child name per level.
    EXPECT_EQ(root->GetTransform().Find("a/b"), &b->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("a/c"), nullptr);
}
